#pragma once

#include <map>
#include <memory>

#include "foundation/CreateFunc.h"
#include "scene/dialogs/ItemTableViewDelegate.h"
#include "ui/dialogs/ITutor.h"
#include "ui/dialogs/TabDialog.h"
#include "ui/views/MultiColumnTableView.h"

/// The shop: a tab of items that are used up and a tab of lasting ones. A tab's number is the category that it lists.
class ItemDialog : public TabDialog, public TabDialogDelegate, public ITutor, public rktlib::create_func<ItemDialog> {
public:
    static constexpr const char* ItemGroup1TabName = "radio_item_1";
    static constexpr const char* ItemGroup2TabName = "radio_item_2";
    static constexpr int CloseSpot = -1;

    static TabDialogParameter getTabDialogParameter();

    bool init(ItemDialogUtils::Logs logs);
    void update(float dt) override;

    const ItemDialogUtils::Logs& getLogs() const { return logs_; }

    using TabDialog::setTab;
    void setTab(TabDialog* dialog, int tab) override;
    /// Lists the tab's items anew and stays at the place to which it was scrolled.
    void refreshList(int tab);
    void updateCell(int tab, long index);

    /// CloseSpot, or a tab and the id of an item in it.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

protected:
    void leave() override;

private:
    /// What a tab shows; made when the tab is first chosen.
    struct List {
        std::unique_ptr<ItemTableViewDelegate> delegate;
        engine::RefPtr<MultiColumnTableView> table;
    };

    void createTable(int tab);
    List* findList(int tab);
    void updateTables();
    void updateTabs();
    void setButtonEnabled(const std::string& name, bool enabled);
    bool pointAtItem(Finger& finger, int tab, int itemId);

    ItemDialogUtils::Logs logs_;
    std::map<int, List> lists_;  ///< by tab
    engine::RefPtr<MultiColumnTableView> currentTable_;
};
