/*
 * Checks, over one table of language, country and time zone codes, the language name that a locale
 * yields and the consent region it falls in.
 */
#include "platform/desktop/locale.h"

#include <gtest/gtest.h>

namespace {

using engine::Region;

TEST(Locale, GivesTheLanguageAndErrsTowardAskingForConsent) {
    // The time zone can settle the region against the country: "US" is Inside with Europe/Dublin,
    // but Unknown with Etc/UTC.
    const struct {
        platform::Locale locale;
        std::string_view language;
        Region region;
    } kCases[] = {
        {{"de", "AT", "Etc/UTC"}, "German", Region::Inside},
        {{"en", "US", "Europe/Dublin"}, "English", Region::Inside},
        {{"es", "", "Atlantic/Canary"}, "Spanish", Region::Inside},
        {{"zh", "CN", "Asia/Shanghai"}, "ChineseSimplified", Region::Outside},
        {{"en", "US", "Etc/UTC"}, "English", Region::Unknown},
        {{"", "", ""}, "English", Region::Unknown},
    };
    for (const auto& [locale, language, region] : kCases) {
        SCOPED_TRACE(locale.language + " in " + locale.timeZone);
        EXPECT_EQ(locale.LanguageName(), language);
        EXPECT_EQ(locale.ConsentRegion(), region);
    }
}

}  // namespace
