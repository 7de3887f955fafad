/*
 * Implements the scene tree: transforms, inherited colour, child order, stage entry and exit, and
 * the tasks and listeners a node owns. A parent holds its children by reference and they point
 * back with a plain pointer, so code that may detach a node first takes a reference to it.
 * Updates, timers and actions are all Task objects in one list; they are handed to the scheduler
 * when the node is on stage and otherwise wait for onEnter(). Drawing passes the world transform
 * down through visit(), while colours are pushed down whenever they change.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Atomic, so the count stays right even when nodes are made or freed on different threads.
std::atomic<size_t> livingCount = 0;

Scheduler& scheduler() {
    return Director::getInstance().getScheduler();
}

bool isAction(const Task& task) {
    return task.kind == Task::Kind::Action;
}

auto isActionTagged(int tag) {
    return [tag](const Task& task) { return isAction(task) && task.tag == tag; };
}

auto isTimerKeyed(std::string_view key) {
    return [key](const Task& task) { return task.kind == Task::Kind::Timer && task.key == key; };
}

/// The world box of `node` and of each descendant that `counts`, through counted children only.
template <class Counts>
Rect boxOfTree(const Node& node, const Counts& counts) {
    // A round node is measured by its ellipse, since the corners of its rectangle would make the
    // box too large once it is rotated.
    Rect box = node.isDrawnRound() ? node.getNodeToWorldTransform().boundsOfEllipse(Rect::of({}, node.getContentSize()))
                                   : node.getWorldBoundingBox();
    for (const RefPtr<Node>& child : node.getChildren()) {
        if (counts(*child)) {
            box = box.merged(boxOfTree(*child, counts));
        }
    }
    return box;
}

template <class Predicate>
int countTasks(const std::vector<RefPtr<Task>>& tasks, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(tasks, [&](const Task* task) { return matches(*task); }));
}

}  // namespace

size_t Node::getLivingCount() {
    return livingCount;
}

Node::Node() {
    ++livingCount;
}

Node::~Node() {
    --livingCount;
    removeAllEventListeners();
    endTasks([](const Task&) { return true; });
    // A child that someone else still holds outlives this node and must not keep a dangling
    // parent.
    for (Node* child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::setRotation(float degrees) {
    cosine_ = std::cos(toRadians(degrees));
    sine_ = std::sin(toRadians(degrees));
}

// The translation is still zero when the anchor is transformed, so the anchor lands exactly on the
// position. Unrotated at scale 2, with the anchor at (10, 5) and the position at (100, 50), the
// origin becomes (80, 40).
Affine Node::getNodeToParentTransform() const {
    Affine transform{cosine_ * scale_.x, -sine_ * scale_.x, sine_ * scale_.y, cosine_ * scale_.y, 0, 0};
    const Vec2 origin = position_ - transform.apply(getAnchorPointInPoints());
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().bounds(Rect::of({}, contentSize_));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().bounds(Rect::of({}, contentSize_));
}

// The node itself counts even when it is hidden; a hidden child is left out together with its
// whole subtree.
Rect Node::getCascadeBoundingBox() const {
    return boxOfTree(*this, [](const Node& child) { return child.isVisible(); });
}

Rect Node::getShownBoundingBox() const {
    return boxOfTree(*this, [](const Node& child) { return child.isVisible() && child.getOpacity() > 0; });
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setColor(Color3 color) {
    color_ = Color4::of(color, color_.a);
    refreshDisplayedColor();
}

void Node::setOpacity(std::uint8_t opacity) {
    color_.a = opacity;
    refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadesColor_ = enabled;
    // The node's own displayed colour does not change here, so the children are refreshed
    // directly.
    refreshChildrenColors();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadesOpacity_ = enabled;
    refreshChildrenColors();
}

// Works from the node's own colour and the parent's displayed one, so the parent has to be up to
// date first. An opacity of 128 under a cascading parent displayed at 128 gives about 64.
void Node::refreshDisplayedColor() {
    Color4 displayed = color_;
    if (parent_ && parent_->cascadesColor_) {
        displayed.r = multiplyChannels(displayed.r, parent_->displayed_.r);
        displayed.g = multiplyChannels(displayed.g, parent_->displayed_.g);
        displayed.b = multiplyChannels(displayed.b, parent_->displayed_.b);
    }
    if (parent_ && parent_->cascadesOpacity_) {
        displayed.a = multiplyChannels(displayed.a, parent_->displayed_.a);
    }
    // An unchanged result ends the descent, because the children were already worked out from it.
    if (std::exchange(displayed_, displayed) != displayed) {
        refreshChildrenColors();
    }
}

void Node::refreshChildrenColors() {
    for (Node* child : children_) {
        child->refreshDisplayedColor();
    }
}

void Node::addChild(Node* child) {
    if (!child) {
        return;
    }
    // Leaving the old parent may drop the last other reference to the child.
    const RefPtr<Node> held = child;
    // Moved without cleanup, so its actions and timers carry on under the new parent.
    child->removeFromParent(false);
    child->parent_ = this;
    insertInOrder(held);
    child->refreshDisplayedColor();
    // Comes last, so the entry hook finds the child in its place, with its parent and colour set.
    if (running_) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : NoTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) {
        // Set before the child is inserted, as insertInOrder() finds the place by it.
        child->setLocalZOrder(zOrder);
        child->tag_ = tag;
        addChild(child);
    }
}

void Node::insertInOrder(RefPtr<Node> child) {
    // Goes after its equals: a child of z 0 put into 0, 0, 1 becomes the third, so later children
    // are drawn over earlier ones.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, [](Node* n) { return n->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) {
        return;
    }
    const RefPtr<Node> held = child;
    if (child->running_) {
        child->onExit();
    }
    // Without cleanup the tasks stay in the list and are enqueued again when the node next enters
    // a stage.
    if (cleanUp) {
        child->cleanup();
    }
    // Its exit hook may have removed or moved it already.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        std::erase(children_, held);
        child->refreshDisplayedColor();
    }
}

void Node::removeAllChildren(bool cleanUp) {
    // The copy keeps the loop valid while children_ shrinks, and keeps the children alive through
    // their exit hooks.
    for (Node* child : std::vector(children_)) {
        Node::removeChild(child, cleanUp);
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) {
        parent_->Node::removeChild(this, cleanUp);
    }
}

void Node::removeChildByTag(int tag) {
    Node::removeChild(getChildByTag(tag));
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](Node* child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) {
        // The parent's list may hold the only reference, which the erase would drop.
        const RefPtr<Node> self = this;
        std::erase(parent_->children_, self);
        parent_->insertInOrder(self);
    }
}

// Both hooks walk a copy and ask each child where it stands, since any of them may change the tree.
void Node::onEnter() {
    // Set before the hooks run, so a child added by one of them enters at once through addChild();
    // the check below then skips it.
    running_ = true;
    for (Task* task : tasks_) {
        scheduler().enqueue(*task);
    }
    for (Node* child : std::vector(children_)) {
        if (running_ && child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    running_ = false;
    for (Node* child : std::vector(children_)) {
        if (!running_ && child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Ends the tasks of the whole subtree, on stage or off. Event listeners are left in place.
void Node::cleanup() {
    endTasks([](const Task&) { return true; });
    for (Node* child : std::vector(children_)) {
        child->cleanup();
    }
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (visible_) {
        drawWithChildren(renderer, parentToWorld * getNodeToParentTransform());
    }
}

void Node::draw(Renderer&, const Affine&) {}

void Node::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    auto child = children_.begin();
    // The list is sorted by z, so one pass is enough: with children at -1, 0 and 2, the first is
    // drawn behind this node and the other two over it.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
        (*child)->visit(renderer, toWorld);
    }
    draw(renderer, toWorld);
    for (; child != children_.end(); ++child) {
        (*child)->visit(renderer, toWorld);
    }
}

void Node::addTask(RefPtr<Task> task) {
    task->owner = this;
    // Off stage the task only joins the list, and onEnter() enqueues it later.
    if (running_) {
        scheduler().enqueue(*task);
    }
    tasks_.push_back(std::move(task));
}

template <class Predicate>
void Node::endTasks(Predicate matches) {
    for (Task* task : tasks_) {
        // Or-ed in, so a task that had already ended stays ended and is dropped along with the
        // matches.
        task->ended |= matches(*task);
    }
    dropEndedTasks();
}

void Node::dropEndedTasks() {
    const auto hasEnded = [](const Task* task) { return task->ended; };
    // Spares the copy of the list when nothing has ended.
    if (std::ranges::any_of(tasks_, hasEnded)) {
        // What a task captured may call back into this node as it dies, so the list is put right first.
        const auto before = tasks_;
        std::erase_if(tasks_, hasEnded);
    }
}

// Asking again with the same priority changes nothing; another priority replaces the earlier
// update task, so a node has one at most.
void Node::scheduleUpdate(int priority) {
    const auto isSame = [&](const Task& task) { return task.kind == Task::Kind::Update && task.priority == priority; };
    if (countTasks(tasks_, isSame) > 0) {
        return;
    }
    unscheduleUpdate();
    auto task = makeRef<Task>(Task::Kind::Update, [this](float dt) {
        // A node that is scheduled anew during the frame comes round a second time.
        const std::uint64_t frame = scheduler().getFrame();
        if (std::exchange(lastUpdatedFrame_, frame) != frame) {
            update(dt);
        }
        return true;
    });
    task->priority = priority;
    addTask(task);
}

void Node::unscheduleUpdate() {
    endTasks([](const Task& task) { return task.kind == Task::Kind::Update; });
}

void Node::update(float) {}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    // A key names one timer at a time, whether it repeats or not, so the new one replaces the old.
    unschedule(key);
    addTask(Task::timer(key, interval, true, std::move(callback)));
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void(float)> callback) {
    unschedule(key);
    addTask(Task::timer(key, delay, false, std::move(callback)));
}

void Node::unschedule(std::string_view key) {
    endTasks(isTimerKeyed(key));
}

bool Node::isScheduled(std::string_view key) const {
    return countTasks(tasks_, isTimerKeyed(key)) > 0;
}

void Node::runAction(std::unique_ptr<Action> action, int tag) {
    // Shared ownership keeps the lambda copyable, which a captured unique_ptr would not.
    auto step = [this, action = std::shared_ptr<Action>(std::move(action)), elapsed = 0.f](float dt) mutable {
        elapsed += dt;
        // The time is not clamped: an action of 0.5 seconds stepped by 0.3 is sought at 0.3 and
        // then at 0.6, after which the task reports that it is done.
        action->seek(*this, elapsed);
        return elapsed < action->getDuration();
    };
    auto task = makeRef<Task>(Task::Kind::Action, std::move(step));
    task->tag = tag;
    addTask(task);
}

void Node::stopActionsByTag(int tag) {
    // Starting an action does not end others with its tag, so this may stop several.
    endTasks(isActionTagged(tag));
}

void Node::stopAllActions() {
    endTasks(isAction);
}

int Node::getNumberOfRunningActions() const {
    return countTasks(tasks_, isAction);
}

void Node::addEventListener(RefPtr<EventListener> listener) {
    // The back pointer does not own the node; it is cleared on removal and when the node dies.
    listener->node_ = this;
    listeners_.push_back(std::move(listener));
}

TouchListener* Node::addTouchListener() {
    const auto listener = makeRef<TouchListener>();
    addEventListener(listener);
    // The node's list keeps the listener alive, so the caller gets a plain pointer that is good
    // until removal.
    return listener;
}

KeyListener* Node::addKeyListener(KeyListener::Handler handler) {
    const auto listener = makeRef<KeyListener>(std::move(handler));
    addEventListener(listener);
    return listener;
}

CustomListener* Node::addCustomListener(std::string eventName, CustomListener::Handler handler) {
    const auto listener = makeRef<CustomListener>(std::move(eventName), std::move(handler));
    addEventListener(listener);
    return listener;
}

void Node::removeEventListener(EventListener* listener) {
    if (listener && listener->node_ == this) {
        const RefPtr<EventListener> held = listener;
        listener->node_ = nullptr;
        std::erase(listeners_, held);
    }
}

void Node::removeAllEventListeners() {
    // The list is emptied first, and the old one keeps the listeners alive until the loop is over.
    for (EventListener* listener : std::exchange(listeners_, {})) {
        listener->node_ = nullptr;
    }
}

}  // namespace engine
