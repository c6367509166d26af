/*
 * parseCommandLine turns the text after the program name into one action. An empty text makes a
 * new document, a name whose last three characters read tpl or bmp in any case opens a template,
 * and any other name loads effects. Quotes around the name are removed, and a lone opening quote
 * goes as well. commandTextFromArguments joins the arguments after the program with single spaces
 * to make that text.
 */
#include <gtest/gtest.h>

#include "designer/shell/command_line.h"

using tintforge::CommandLineAction;
using tintforge::parseCommandLine;

struct CommandCase {
    const char* name;  // of the row
    const char* text;
    CommandLineAction::Kind kind;
    const char* file;
};
// Google Test prints a parameter through this overload, so a failing row shows its name.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandLineRule : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineRule, ClassifiesTheOneName) {
    const auto& c = GetParam();
    const CommandLineAction a = parseCommandLine(QString::fromUtf8(c.text));
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.name, QString::fromUtf8(c.file));
}

// Each row's name becomes its test name, so names must be unique and made of letters and digits.
// Emptiness is judged before the quote is removed: a lone quote is not empty, so it loads effects
// with an empty name.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRule,
    ::testing::Values(CommandCase{"Empty", "", CommandLineAction::NewDocument, ""},
                      CommandCase{"QuotedTemplate", "\"/home/ann/My Skins/poster.TPL\"", CommandLineAction::OpenTemplate,
                                  "/home/ann/My Skins/poster.TPL"},
                      CommandCase{"Template", "/tmp/a.Tpl", CommandLineAction::OpenTemplate, "/tmp/a.Tpl"},
                      CommandCase{"Bitmap", "/tmp/photo.bmp", CommandLineAction::OpenTemplate, "/tmp/photo.bmp"},
                      CommandCase{"BitmapUpperCase", "/tmp/photo.BMP", CommandLineAction::OpenTemplate, "/tmp/photo.BMP"},
                      CommandCase{"OtherPicture", "/tmp/picture.gif", CommandLineAction::LoadEffects, "/tmp/picture.gif"},
                      CommandCase{"QuotedEffects", "\"/tmp/look.efx\"", CommandLineAction::LoadEffects, "/tmp/look.efx"},
                      // The rule reads the last three characters: no dot needed.
                      CommandCase{"NoDot", "/tmp/mytpl", CommandLineAction::OpenTemplate, "/tmp/mytpl"},
                      // An opening quote without a closing one: only the quote goes.
                      CommandCase{"OpeningQuoteOnly", "\"/tmp/poster.tpl", CommandLineAction::OpenTemplate,
                                  "/tmp/poster.tpl"},
                      CommandCase{"OpeningQuoteOnlyEffects", "\"/tmp/look.efx", CommandLineAction::LoadEffects,
                                  "/tmp/look.efx"},
                      CommandCase{"LoneQuote", "\"", CommandLineAction::LoadEffects, ""}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, ArgumentsAfterTheProgramJoinIntoOneName) {
    EXPECT_EQ(tintforge::commandTextFromArguments({"Tintforge"}), QString());
    // Arguments after the program are joined with one space, which rebuilds a path that was split
    // at its space.
    EXPECT_EQ(tintforge::commandTextFromArguments({"Tintforge", "/tmp/My", "Skin.tpl"}), "/tmp/My Skin.tpl");
}
