/*
 * Checks how the language code is chosen: an override comes first, then the locale variables of
 * the environment, then English. The mapping from locale names is tested on its own through
 * FromLocale, and the rest through ISO while the scope guards hold the override or the environment
 * in place. Those settings belong to the whole process, so each test changes them through a guard.
 */
#include "services/Language.h"

#include <gtest/gtest.h>

#include "LanguageScope.h"

namespace ab {
namespace {

TEST(Language, MapsPosixLocaleNamesToTableCodes) {
    // The code often differs from the language part of the locale: be gives BY, he gives IW, id
    // gives IN, and both sr and hr give SH. The region does not matter for Chinese, where CN, TW
    // and HK all give CH-s. A language without a code, such as hi, gives EN.
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"pt_BR.UTF-8", "PT"},
        {"ru_RU.UTF-8", "RU"},
        {"de_DE@euro", "DE"},
        {"es_MX", "ES"},
        {"fr_CA.ISO-8859-1", "FR"},
        {"th_TH.UTF-8", "TH"},
        {"ja_JP.eucJP", "JA"},
        {"ko_KR", "KO"},
        {"zh_CN", "CH-s"},
        {"zh_TW.UTF-8", "CH-s"},
        {"zh_HK", "CH-s"},
        {"en_US.UTF-8", "EN"},
        {"be_BY", "BY"},
        {"he_IL", "IW"},
        {"iw_IL", "IW"},
        {"id_ID", "IN"},
        {"nb_NO.UTF-8", "NO"},
        {"nn_NO", "NO"},
        {"sr_RS@latin", "SH"},
        {"hr_HR", "SH"},
        {"uk_UA", "UK"},
        {"el_GR", "EL"},
        {"vi_VN", "VI"},
        {"ru", "RU"},
        {"RU_ru", "RU"},
        {"hi_IN", "EN"},
        {"C", "EN"},
        {"C.UTF-8", "EN"},
        {"POSIX", "EN"},
        {"", "EN"},
        {"_US", "EN"},
        {"xx_YY", "EN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Language::FromLocale(c.locale), c.code) << c.locale;
}

TEST(Language, DeviceLanguageFollowsPosixPrecedence) {
    {
        // All three variables are set to different languages, so the answer shows which one was
        // read: LC_ALL comes first.
        test::LocaleEnvScope env("ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8");
        EXPECT_EQ(Language::ISO(), "JA");
    }
    {
        test::LocaleEnvScope env("", "de_DE.UTF-8", "fr_FR.UTF-8");  // empty counts as unset
        EXPECT_EQ(Language::DeviceLocale(), "de_DE.UTF-8");
        EXPECT_EQ(Language::ISO(), "DE");
    }
    {
        test::LocaleEnvScope env(nullptr, nullptr, "hi_IN.UTF-8");
        EXPECT_EQ(Language::ISO(), "EN");
    }
    {
        test::LocaleEnvScope env(nullptr, nullptr, nullptr);
        EXPECT_EQ(Language::DeviceLocale(), "");
        EXPECT_EQ(Language::ISO(), "EN");
    }
}

TEST(Language, OverrideWinsOverTheDeviceAndIsAskedAnew) {
    test::LocaleEnvScope env(nullptr, nullptr, "ru_RU.UTF-8");
    EXPECT_EQ(Language::ISO(), "RU");
    {
        test::LanguageScope pinned("th");
        EXPECT_EQ(Language::ISO(), "TH");
    }
    // The guard has removed the override, and ISO must notice it, so the answer may not be cached.
    EXPECT_EQ(Language::ISO(), "RU");
}

TEST(Language, OverrideAcceptsCodesLocalesAndNames) {
    const struct {
        const char* name;
        const char* code;
    } accepted[] = {{"RU", "RU"},
                    {"ru", "RU"},
                    {"CH-s", "CH-s"},
                    {"ch-S", "CH-s"},
                    {"zh_CN.UTF-8", "CH-s"},
                    {"pt_BR.UTF-8", "PT"},
                    {"Portuguese", "PT"},
                    {"serbo-croatian", "SH"},
                    {"C", "EN"},
                    {"BY", "BY"},
                    {"be", "BY"},
                    {"IW", "IW"}};
    for (const auto& a : accepted) {
        // Each row starts from EN, so a code left by the row before cannot make it pass. For the
        // row that expects EN, only the result of SetOverride tells success from failure.
        test::LanguageScope scope("EN");
        EXPECT_TRUE(Language::SetOverride(a.name)) << a.name;
        EXPECT_EQ(Language::ISO(), a.code) << a.name;
    }
}

TEST(Language, UnknownOverrideIsAnErrorAndChangesNothing) {
    test::LanguageScope scope("DE");
    // An override is stricter than the device locale: hi_IN gives EN in FromLocale but is refused
    // here. CH shows that the beginning of a code is not enough.
    for (const char* bad : {"", "XX", "hi_IN", "Klingon", "CH"}) {
        std::string error;
        EXPECT_FALSE(Language::SetOverride(bad, &error)) << bad;
        EXPECT_NE(error.find("unknown language \"" + std::string(bad) + "\""), std::string::npos)
            << error;
        // None of the bad names contains CH-s, so the message itself must mention this accepted
        // code.
        EXPECT_NE(error.find("CH-s"), std::string::npos) << error;
        EXPECT_EQ(Language::ISO(), "DE");
    }
}

}  // namespace
}  // namespace ab
