/*
 * Checks parseCommandLine across the editor, info, render and export modes, and against malformed
 * lines whose refusal must carry an error naming the offending argument. The last test runs the
 * built program with faulty lines and expects exit status 2, the usage text on the error stream
 * and nothing on standard output. The parsed helper reports a parse error as a test failure and
 * hands back a default CommandLine, so the later checks in a test still run.
 */
#include "app/cli/CommandLine.h"

#include "support/RunProgram.h"

#include <gtest/gtest.h>

namespace {

using Mode = CommandLine::Mode;

CommandLine parsed(const QStringList& args)
{
    const CommandLineResult result = parseCommandLine(args);
    EXPECT_TRUE(result.line.has_value()) << result.error.toStdString();
    return result.line.value_or(CommandLine {});
}

} // namespace

TEST(CommandLine, ReadsEachModesOptions)
{
    // With no mode option the line is for the editor; -open takes one file, --dpi a number kept as
    // an optional, and --timing-zoom a whole percent.
    const CommandLine editor = parsed({ "-open", "a.tvle", "--dpi", "120", "--timing", "--timing-zoom", "200" });
    EXPECT_EQ(editor.mode, Mode::Editor);
    EXPECT_EQ(editor.openFiles, QStringList { "a.tvle" });
    EXPECT_EQ(editor.dpi, 120.0);
    EXPECT_TRUE(editor.timing);
    EXPECT_EQ(editor.timingZoomPercent, 200);

    // Files named on their own open like -open ones, any number, in order.
    const CommandLine bare = parsed({ "b.tvle", "-open", "c.tvle", "d.tvle" });
    EXPECT_EQ(bare.openFiles, (QStringList { "b.tvle", "c.tvle", "d.tvle" }));
    // A --dpi left out stays unset rather than taking a default.
    EXPECT_FALSE(bare.dpi.has_value());

    // Options given before the mode option still count for it.
    const CommandLine info = parsed({ "--dpi", "96", "--info", "c.tvle", "--force" });
    EXPECT_EQ(info.mode, Mode::Info);
    EXPECT_EQ(info.file, "c.tvle");
    EXPECT_TRUE(info.force);
    EXPECT_EQ(info.dpi, 96.0);

    const CommandLine render = parsed({ "--render", "d.tvle", "out.png", "--zoom", "0.5", "--flat" });
    EXPECT_EQ(render.mode, Mode::Render);
    EXPECT_EQ(render.file, "d.tvle");
    EXPECT_EQ(render.output, "out.png");
    EXPECT_DOUBLE_EQ(render.zoom, 0.5);
    EXPECT_TRUE(render.flat);
    // --flat is off unless given.
    EXPECT_FALSE(parsed({ "--render", "d.tvle", "out.png" }).flat);

    const CommandLine exported = parsed({ "--export", "e.tvle", "out.pdf", "--smooth", "--dpi", "120" });
    EXPECT_EQ(exported.mode, Mode::Export);
    EXPECT_EQ(exported.file, "e.tvle");
    EXPECT_EQ(exported.output, "out.pdf");
    EXPECT_TRUE(exported.smooth);
    EXPECT_EQ(exported.dpi, 120.0);
    // --smooth is off unless given.
    EXPECT_FALSE(parsed({ "--export", "e.tvle", "out.jpg" }).smooth);
}

TEST(CommandLine, RefusesWhatItDoesNotKnowOrMisses)
{
    struct Case {
        QStringList args;
        const char* namesInMessage;
    };
    // --dpi refuses text, zero, negative and infinite values, and an option standing where its
    // value should be. Options of another mode, stray words and a mode given too few files are
    // refused too. A second mode after info is named in the error, while after export the error
    // says the two cannot go together.
    const Case cases[] = {
        { { "--verbose" }, "--verbose" },
        { { "-open" }, "-open" },
        { { "--dpi" }, "--dpi" },
        { { "--dpi", "wide" }, "--dpi" },
        { { "--dpi", "0" }, "--dpi" },
        { { "--dpi", "-96" }, "--dpi" },
        { { "--dpi", "inf" }, "--dpi" },
        { { "--dpi", "--timing" }, "--dpi" }, // an option is no value
        { { "--timing-zoom", "none" }, "--timing-zoom" },
        { { "--info" }, "--info" },
        { { "--info", "c.tvle", "--zoom", "2" }, "--zoom" }, // another mode's option
        { { "--info", "c.tvle", "--timing" }, "--timing" },
        { { "--info", "c.tvle", "--flat" }, "--flat" },
        { { "--info", "c.tvle", "stray" }, "stray" },
        { { "--render", "d.tvle" }, "--render" },
        { { "--render", "d.tvle", "out.png", "--force" }, "--force" },
        { { "--render", "d.tvle", "out.png", "--zoom", "0" }, "--zoom" },
        { { "--info", "c.tvle", "--render", "d.tvle", "e.png" }, "--render" },
        { { "--export", "e.tvle" }, "--export" },
        { { "--export", "e.tvle", "out.png", "--flat" }, "--flat" },
        { { "--render", "d.tvle", "out.png", "--smooth" }, "--smooth" },
        { { "--export", "e.tvle", "out.png", "--render", "d.tvle", "e.png" }, "cannot go together" },
        { { "--export", "e.tvle", "out.png", "extra" }, "extra" },
    };
    for (const Case& c : cases) {
        const CommandLineResult result = parseCommandLine(c.args);
        EXPECT_FALSE(result.line.has_value()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(result.error.contains(c.namesInMessage))
            << c.args.join(' ').toStdString() << ": " << result.error.toStdString();
    }
}

TEST(CommandLine, AFaultyLineEndsWithTheUsageInsteadOfStartingTheEditor)
{
    for (const QStringList& args : { QStringList { "--no-such-option" }, QStringList { "--dpi", "abc" },
             QStringList { "--info" }, QStringList { "--info", "a.tvle", "--dpi", "0" },
             QStringList { "--render", "only-one.tvle" } }) {
        // Each line is run through the real program, not through the parser alone.
        const testpaths::ProcessResult run = testpaths::runTavelle(args, 20000);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: tavelle")) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
