/*
 * Provides guards that change process-wide language settings on construction and put the old ones
 * back on destruction, even when a failed assertion leaves the test early. One works through the
 * override in Language, the other through the environment that the device language is read from.
 * Guards may be nested, because block scope undoes them in reverse order.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "services/Language.h"

namespace ab::test {

// Pins the player's language for one test and restores the previous choice afterwards.
class LanguageScope {
public:
    explicit LanguageScope(std::string_view code) : previous_(Language::Override()) {
        EXPECT_TRUE(Language::SetOverride(code)) << code;
    }
    ~LanguageScope() {
        if (previous_)
            Language::SetOverride(*previous_);
        else
            Language::ClearOverride();
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    // A view, not a copy: the characters must outlive this scope.
    std::optional<std::string_view> previous_;
};

// Sets the three locale variables for one test (nullptr unsets one) and restores them after.
class LocaleEnvScope {
public:
    LocaleEnvScope(const char* lcAll, const char* lcMessages, const char* lang) {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            // Copied, because setenv and unsetenv may invalidate the pointer that getenv returned.
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(0, lcAll);
        Set(1, lcMessages);
        Set(2, lang);
    }
    ~LocaleEnvScope() {
        for (int i = 0; i < 3; ++i)
            Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    LocaleEnvScope(const LocaleEnvScope&) = delete;
    LocaleEnvScope& operator=(const LocaleEnvScope&) = delete;

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Keeps an empty value apart from an unset one, so both can be tested and restored.
    static void Set(int i, const char* value) {
        if (value)
            setenv(kNames[i], value, 1);
        else
            unsetenv(kNames[i]);
    }
    std::optional<std::string> saved_[3];
};

}  // namespace ab::test
