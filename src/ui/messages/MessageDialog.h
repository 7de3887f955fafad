#pragma once

#include "engine/text/Label.h"
#include "ui/dialogs/AnimatedDialog.h"
#include "ui/messages/MessageManager.h"

/// Shows one message page by page. A tap anywhere or the back key turns the page; the last page has the buttons.
class MessageDialog : public AnimatedDialog {
public:
    static constexpr const char* BackButtonName = "button_back";
    static constexpr const char* TouchMarkName = "touch_icon";

    bool init(const std::string& windowPath, MessageManager::Message message, engine::TextHAlignment alignment,
              CloseCallback onClose);

    bool isOnLastPage() const { return pageIndex_ + 1 >= std::ssize(message_.pages); }

    void nextPage() { tryToChangePageWithOffset(1); }
    void prevPage() { tryToChangePageWithOffset(-1); }
    void tryToChangePageWithOffset(int offset);

protected:
    void entered() override;
    void finalize(int result) override;
    bool uiTapped(const std::string& name) override;
    bool backgroundTapped() override;
    bool backKeyPressed() override;

private:
    void setupLabel(engine::TextHAlignment alignment);
    void setupButtons();
    void showPage();
    void showPicture(const std::string& path);

    MessageManager::Message message_;
    int pageIndex_ = 0;
    engine::RefPtr<engine::Label> label_;  ///< null in a window without a text box
    engine::RefPtr<engine::Node> okButton_;
    engine::RefPtr<engine::Node> cancelButton_;
    engine::RefPtr<engine::Node> backButton_;
    engine::RefPtr<engine::Node> touchMark_;
};
