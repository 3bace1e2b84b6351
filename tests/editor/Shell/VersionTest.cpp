// The plug-in's version against the game's.
#include <gtest/gtest.h>

#include "Shared/Editor/Plugin.h"

namespace {

TEST(EditorVersion, AVersionServesWhenNoPartIsOlder)
{
    EXPECT_TRUE(editor_version_accepted({1, 0, 0, 0}, {1, 0, 0, 0}));
    EXPECT_TRUE(editor_version_accepted({1, 2, 3, 4}, {1, 3, 3, 4}));
    EXPECT_FALSE(editor_version_accepted({1, 2, 3, 4}, {2, 0, 3, 4}));  // part by part, not as one number
}

}  // namespace
