#include <gtest/gtest.h>

#include "designer/shell/command_line.h"

using tintforge::CommandLineAction;
using tintforge::parseCommandLine;

struct CommandCase {
    const char* text;
    CommandLineAction::Kind kind;
    const char* name;
};

class CommandLineRule : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineRule, ClassifiesTheOneName) {
    const auto& c = GetParam();
    const CommandLineAction a = parseCommandLine(QString::fromUtf8(c.text));
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.name, QString::fromUtf8(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRule,
    ::testing::Values(CommandCase{"", CommandLineAction::NewDocument, ""},
                      CommandCase{"\"/home/ann/My Skins/poster.TPL\"", CommandLineAction::OpenTemplate,
                                  "/home/ann/My Skins/poster.TPL"},
                      CommandCase{"/tmp/a.Tpl", CommandLineAction::OpenTemplate, "/tmp/a.Tpl"},
                      CommandCase{"/tmp/photo.bmp", CommandLineAction::OpenTemplate, "/tmp/photo.bmp"},
                      CommandCase{"/tmp/photo.BMP", CommandLineAction::OpenTemplate, "/tmp/photo.BMP"},
                      CommandCase{"/tmp/picture.gif", CommandLineAction::LoadEffects, "/tmp/picture.gif"},
                      CommandCase{"\"/tmp/look.efx\"", CommandLineAction::LoadEffects, "/tmp/look.efx"},
                      // The rule reads the last three characters: no dot needed.
                      CommandCase{"/tmp/mytpl", CommandLineAction::OpenTemplate, "/tmp/mytpl"}));

TEST(CommandLine, ArgumentsAfterTheProgramJoinIntoOneName) {
    EXPECT_EQ(tintforge::commandTextFromArguments({"Tintforge"}), QString());
    EXPECT_EQ(tintforge::commandTextFromArguments({"Tintforge", "/tmp/My", "Skin.tpl"}), "/tmp/My Skin.tpl");
}
