// The languages below the window: --lang taken out of the arguments, the messages of the
// layers below the shell in English once its translations are installed (and today's Chinese
// without them), and what scripts read (the list rows) the same in both.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "curves/AreaObject.h"
#include "curves/Conic.h"
#include "curves/ObjectRow.h"
#include "curves/VectorInput.h"
#include "expr/ErrorTexts.h"
#include "expr/TextError.h"
#include "lang/Language.h"
#include "plot/FunctionInput.h"
#include "plot/ValueTable.h"

namespace {

bool HasChinese(const std::string& utf8) {
    for (const QChar c : QString::fromStdString(utf8)) {
        if ((c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) ||
            (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

std::string Refusal(const std::function<void()>& build) {
    try {
        build();
    } catch (const CTextError& e) {
        return e.Text();
    }
    return "(accepted)";
}

}  // namespace

TEST(LanguageOptionTest, TakenOutOfTheArgumentsInBothSpellings) {
    struct Case {
        std::vector<std::string> args;
        std::optional<Language> language;
        std::vector<std::string> rest;
        bool error;
    };
    const Case cases[] = {
        {{"--render", "a.png"}, std::nullopt, {"--render", "a.png"}, false},
        {{"--lang", "en", "--render", "a.png"}, Language::English, {"--render", "a.png"}, false},
        {{"--render", "a.png", "--lang=zh"}, Language::Chinese, {"--render", "a.png"}, false},
        {{"--lang", "en", "graph.tarnwick"}, Language::English, {"graph.tarnwick"}, false},
        {{"--lang", "fr"}, std::nullopt, {}, true},
        {{"--lang"}, std::nullopt, {}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        const CLanguageOption option = TakeLanguageOption(args);
        EXPECT_EQ(option.language, c.language) << c.args.front();
        EXPECT_EQ(args, c.rest) << c.args.front();
        EXPECT_EQ(!option.error.empty(), c.error) << c.args.front();
    }
    // Only --lang and a file: the window, not the command line.
    std::vector<std::string> args = {"--lang", "en", "graph.tarnwick"};
    TakeLanguageOption(args);
    EXPECT_FALSE(IsCommandLineMode(args));
}

// Every message the expression engine raises (it has no Qt, so the texts are marked for
// translation in plot/FunctionInput) reaches the user in English.
TEST(TranslationsTest, EveryExpressionErrorHasItsEnglish) {
    const CTranslations english(Language::English, false);
    ASSERT_TRUE(english.Loaded());
    for (const char* text :
         {expr_error::kBracketsUnbalanced, expr_error::kIncomplete, expr_error::kMissingOperator,
          expr_error::kConstructionFailed, expr_error::kNoTree, expr_error::kWrongOperator}) {
        const std::string message = FormulaErrorMessage(text);
        EXPECT_FALSE(HasChinese(message)) << message;
    }
}

TEST(TranslationsTest, RefusalsFollowTheInstalledLanguage) {
    struct Case {
        std::function<void()> build;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {[] { BuildFunction("2x", "FF"); }, "解析式出错！C++异常 => 缺少运算符！",
         "Error in the formula: Missing operator!"},
        {[] {
             BuildConic({"0", "1", "1"});
         },
         "X的系数不能为0！", "The coefficient of X cannot be 0!"},
        {[] {
             BuildVector({"v", "1", "2", "3", ""});
         },
         "终止点纵坐标不能为空！", "The end point's y cannot be empty!"},
        {[] { BuildValueTable("x", "0", "1", "0"); }, "步长应大于 0。",
         "The step must be greater than 0."},
        {[] { BuildValueTable("x", "0", "a", "1"); }, "请在“到”中输入一个数。",
         "Enter a number in \"To\"."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.build), c.chinese);
        {
            const CTranslations english(Language::English, false);
            EXPECT_EQ(Refusal(c.build), c.english);
        }
        EXPECT_EQ(Refusal(c.build), c.chinese);  // gone with the translations
    }
}

// The command line's --list is read by scripts: its rows never change with the language;
// the window's rows do.
TEST(TranslationsTest, ListRowsAreFixedUnlessAskedForTranslated) {
    const auto area = std::make_unique<COrvImageArea>(0xFF, "x", 0, 1);
    const CTranslations english(Language::English, false);
    const CObjectRow fixed = DescribeObject(*area);
    EXPECT_EQ(fixed.kind, "积分面积");
    EXPECT_NE(fixed.expression.find(", 积分 = "), std::string::npos) << fixed.expression;
    const CObjectRow shown = DescribeObject(*area, RowTexts::Translated);
    EXPECT_EQ(shown.kind, "Integral area");
    EXPECT_NE(shown.expression.find(", integral = "), std::string::npos) << shown.expression;
    EXPECT_EQ(shown.color, fixed.color);
}
