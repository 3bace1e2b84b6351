// The plug-in's stamp of its records, compared part by part.
#include <gtest/gtest.h>

#include "Shared/Editor/Plugin.h"

TEST(EditorPluginVersion, IsComparedPartByPart)
{
    struct Case {
        u16 game[4], plugin[4];
        bool accepted;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, {1, 0, 0, 0}, true},  {{1, 0, 0, 0}, {1, 2, 0, 0}, true},
        {{1, 2, 0, 0}, {2, 1, 0, 0}, false},  // a greater high part does not make up for a smaller low one
        {{1, 0, 0, 3}, {1, 0, 0, 2}, false}, {{2, 0, 0, 0}, {1, 9, 9, 9}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor_version_accepted(c.game, c.plugin), c.accepted)
            << c.game[0] << "." << c.game[1] << " against " << c.plugin[0] << "." << c.plugin[1];
}

TEST(EditorPluginVersion, StampDiffersWhenARecordDoes)
{
    const sEditorStamp here = editor_stamp();
    EXPECT_TRUE(here == editor_version_here().stamp);
    sEditorStamp other = here;
    other.record_sizes[7] += 8;
    EXPECT_FALSE(other == here);
    other = here;
    other.library_abi ^= 1;
    EXPECT_FALSE(other == here);
}
