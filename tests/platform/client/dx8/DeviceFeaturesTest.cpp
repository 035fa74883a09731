/*
 * Feeds version and extension strings to DeviceFeatures::find and checks when texture clears are
 * reported.
 */
#include "platform/mac/dx8/d3d8/DeviceFeatures.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceFeatures, TextureClearsNeedOpenGL44OrTheirExtension) {
    struct Row {
        const char* version;
        const char* extensions;
        bool clears;
    };
    // Version parts compare as whole numbers, so 4.10 is above 4.4; extension names must match
    // entirely, not as a prefix.
    for (Row row : {Row{"4.4 (Compatibility Profile) Mesa 22.3.6", "", true}, Row{"4.3 Mesa", "", false},
             Row{"4.10", "", true}, Row{"10.0", "", true}, Row{"3.3", "GL_ARB_clear_texture", true},
             Row{"2.1", "GL_ARB_clear_texture_more GL_EXT_clear_texture", false}, Row{"", "", false}}) {
        dx8::RendererFacts facts;
        facts.version = row.version;
        facts.extensions = row.extensions;
        EXPECT_EQ(dx8::DeviceFeatures::find(facts, 0).clearTexture, row.clears) << row.version << " " << row.extensions;
    }
}

}  // namespace
