#include "linux/FontAnswers.h"
#include "linux/FontConfiguration.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A scratch folder for the user's configuration, so that creating it can make answers out of
// date, and the file of answers in it; the environment is put back afterwards.
class FontAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = pztest::scratchDir("font-answers");
        file = (folder / "answers").string();
        keep("XDG_CONFIG_HOME", (folder / "config").string());
        keep("FC_LANG", "");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value.has_value())
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void keep(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
        setenv(name.c_str(), value.c_str(), 1);
    }
    void saveOne() {
        FontAnswers answers;
        ASSERT_TRUE(answers.remember("family:helvetica", "Nimbus Sans"));
        ASSERT_TRUE(answers.remember("family:nowhere", ""));
        ASSERT_TRUE(answers.save(file, FontConfiguration()));
    }

    fs::path folder;
    std::string file;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

} // namespace

TEST_F(FontAnswersTest, AnswersComeBackWhileNothingTheyDependOnChanged) {
    saveOne();
    const FontAnswers loaded = FontAnswers::load(file);
    ASSERT_NE(loaded.find("family:helvetica"), nullptr);
    EXPECT_EQ(*loaded.find("family:helvetica"), "Nimbus Sans");
    ASSERT_NE(loaded.find("family:nowhere"), nullptr);
    EXPECT_EQ(*loaded.find("family:nowhere"), "");
    EXPECT_EQ(loaded.find("family:other"), nullptr);
    EXPECT_FALSE(loaded.changed());
}

TEST_F(FontAnswersTest, AChangeTheAnswersDependOnDropsThemAll) {
    const struct {
        const char* change;
        std::function<void(const fs::path& folder, const std::string& file)> make;
    } cases[] = {
        {"the user's configuration folder appears",
         [](const fs::path& home, const std::string&) { fs::create_directories(home / "config" / "fontconfig"); }},
        {"the preferred languages change", [](const fs::path&, const std::string&) { setenv("FC_LANG", "de", 1); }},
        {"a line is damaged",
         [](const fs::path&, const std::string& answers) { std::ofstream(answers, std::ios::app) << "stray line\n"; }},
        {"the header is another's",
         [](const fs::path&, const std::string& answers) {
             std::ofstream(answers, std::ios::trunc) << "font-answers 0\n";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        fs::remove_all(folder / "config");
        setenv("FC_LANG", "", 1);
        saveOne();
        c.make(folder, file);
        EXPECT_TRUE(FontAnswers::load(file).empty());
    }
    EXPECT_TRUE(FontAnswers::load((folder / "missing").string()).empty());
}

TEST_F(FontAnswersTest, WhatALineCannotHoldIsNotKept) {
    FontAnswers answers;
    EXPECT_FALSE(answers.remember("family:a\tb", "x"));
    EXPECT_FALSE(answers.remember("family:a", "x\ny"));
    EXPECT_FALSE(answers.changed());
}
