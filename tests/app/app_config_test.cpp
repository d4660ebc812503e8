/*
 * Reads the real asset file that ships with the app and checks both its values and the way further
 * JSON is laid over them. The tests start from those shipped values or from a default AppConfig,
 * and JSON goes in through Override. The asset path is relative, so the outcome depends on the
 * working directory.
 */
#include "app/app_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/errors.h"

namespace {

AppConfig Shipped() {
    std::ostringstream text;
    text << std::ifstream("../assets/config.json").rdbuf();
    AppConfig config;
    config.Override(text.str());
    return config;
}

TEST(AppConfig, ShipsWithoutAdvertsConsoleOrAddresses) {
    const AppConfig config = Shipped();
    EXPECT_FALSE(config.adverts.enabled);
    EXPECT_FALSE(config.console);
    EXPECT_EQ(config.remoteConfigUrl + config.probeUrl + config.storeUrl, "");
}

TEST(AppConfig, IsOverriddenKeyByKeyAtAnyDepth) {
    AppConfig config = Shipped();
    // Only one key inside networkB is given. That enabled and banner stay true below shows that
    // nested objects are merged, not replaced.
    config.Override(R"({"adverts": {"networkB": {"failsToLoad": true}}, "storeUrl": "http://s"})");
    EXPECT_TRUE(config.adverts.networkB.failsToLoad);
    EXPECT_TRUE(config.adverts.networkB.enabled);
    EXPECT_TRUE(config.adverts.banner);
    EXPECT_EQ(config.ShareMessage(), Shipped().shareText + " http://s");
}

TEST(AppConfig, RefusesAMisspeltKeyOrAWrongTypeAndStaysAsItWas) {
    // In both texts a valid probeUrl comes before the bad key, so a half-applied Override would
    // leave "x" behind.
    for (const char* json :
         {R"({"probeUrl": "x", "consol": true})", R"({"probeUrl": "x", "console": 1})"}) {
        AppConfig config;
        EXPECT_THROW(config.Override(json), engine::FormatError) << json;
        EXPECT_EQ(config.probeUrl, "");
    }
}

}  // namespace
