#pragma once

#include "engine/scene/Node.h"

/// One page of a PageViewDialog. The dialog tints and fades it, which reaches its children if it cascades.
class PageViewItem : public engine::Node {
public:
    /// Runs before the page is shown.
    virtual void loadContents() = 0;
    /// The page has arrived in the centre.
    virtual void activate() = 0;
    /// The page is not, or no longer, in the centre.
    virtual void deactivate() {}
    /// False holds the carousel and the dialog still.
    virtual bool isClosable() const = 0;
    /// The dialog is leaving.
    virtual void close() = 0;
    virtual void willMove() {}
    virtual void didMove() {}
};
