/*
 * Queues arriving links and hands them to the one listener in order of arrival.
 */
#include "platform/LinkService.h"

namespace platform {

void LinkService::setListener(Listener* listener) {
    listener_ = listener;
    fetch();
}

void LinkService::removeListener(const Listener* listener) {
    if (listener_ == listener) {
        listener_ = nullptr;
    }
}

void LinkService::fetch() {
    while (listener_ && !waiting_.empty()) {
        // The link leaves the queue before the call, so a listener that calls fetch again does not
        // get it twice.
        const Link link = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        listener_->OnDynamicLinkReceived(link);
    }
}

void LinkService::deliver(Link link) {
    waiting_.push_back(std::move(link));
    fetch();
}

}  // namespace platform
