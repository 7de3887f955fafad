#pragma once

#include "library/encyclopedia/LibraryCommon.h"

/// Fills what a kind's thumbnail and its page both show.
class LibraryDetailUtils {
public:
    /// The log's code and the entry's number, such as "MO-07".
    static void setupId(AnimationSpriteNode* layout, float fontSize, engine::Vec2 anchor, std::uint32_t woodId,
                        int entryNumber);
    static void setupName(AnimationSpriteNode* layout, float fontSize, engine::Vec2 anchor, std::uint32_t woodId,
                          const LibraryCommon::Entry& entry);
    static void setupNew(AnimationSpriteNode* layout, std::uint32_t woodId, std::uint32_t funglingId);

    /// The name that the kind bears on this log; question marks until it is found.
    static std::string getFunglingName(std::uint32_t woodId, const LibraryCommon::Entry& entry);
};
