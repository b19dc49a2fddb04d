/*
 * Turns the program's arguments into a CommandLine in two passes: first the mode is taken from
 * whichever of --info, --render or --export appears anywhere, then each word is read in order
 * against that mode. Reader walks the list and keeps the last error message; readOption takes an
 * option's values from it and fails on any option the chosen mode does not accept. A word without
 * a leading dash is a file to open in the editor and an error in the other modes. On failure the
 * result holds no line, only the message.
 */
#include "app/cli/CommandLine.h"

#include <cmath>

namespace {

using Mode = CommandLine::Mode;

struct Reader {
    const QStringList& args;
    qsizetype at = 0;
    QString error;

    bool done() const { return at >= args.size(); }
    const QString& next() { return args[at++]; }

    // The word after `option`; false, with the message, when there is none.
    bool value(const QString& option, QString& out)
    {
        // A word like "--zoom" counts as the next option, not as a value, so "--info --force"
        // fails with "--info needs a value". A bare "--" or a single-dash word such as "-x" is
        // still accepted as a value.
        if (done() || (args[at].startsWith("--") && args[at].size() > 2)) {
            error = QStringLiteral("%1 needs a value").arg(option);
            return false;
        }
        out = next();
        return true;
    }

    bool positive(const QString& option, double& out)
    {
        QString text;
        if (!value(option, text))
            return false;
        bool ok = false;
        out = text.toDouble(&ok);
        // Text that is not a number, nan, infinity, zero and negatives all fail; "0.5" passes,
        // while "-1" and "abc" fail with the word quoted.
        if (!ok || !std::isfinite(out) || out <= 0) {
            error = QStringLiteral("%1 needs a positive number, not \"%2\"").arg(option, text);
            return false;
        }
        return true;
    }
};

struct ModeOption {
    const char* option;
    Mode mode;
};
constexpr ModeOption kModeOptions[] = {
    { "--info", Mode::Info },
    { "--render", Mode::Render },
    { "--export", Mode::Export },
};

// The mode chosen by its option anywhere on the line, the editor without
// one; the message when two modes are asked for.
Mode modeOf(const QStringList& args, QString& error)
{
    const ModeOption* chosen = nullptr;
    // The table is scanned, not the arguments, so a conflict names the options in table order:
    // "--render a b --info c" reports "--info and --render cannot go together". Repeating one mode
    // option is no conflict here.
    for (const ModeOption& m : kModeOptions) {
        if (!args.contains(QLatin1String(m.option)))
            continue;
        if (chosen) {
            error = QStringLiteral("%1 and %2 cannot go together").arg(chosen->option, m.option);
            return Mode::Editor;
        }
        chosen = &m;
    }
    return chosen ? chosen->mode : Mode::Editor;
}

// A switch that takes no value.
bool turnOn(bool& flag)
{
    flag = true;
    return true;
}

bool readOption(Reader& in, const QString& word, CommandLine& line)
{
    // --dpi is valid in every mode, so it is matched before the mode switch.
    if (word == QLatin1String("--dpi")) {
        double dpi = 0;
        if (!in.positive(word, dpi))
            return false;
        line.dpi = dpi;
        return true;
    }
    switch (line.mode) {
    case Mode::Editor:
        if (word == QLatin1String("-open")) {
            QString file;
            if (!in.value(word, file))
                return false;
            line.openFiles << file;
            return true;
        }
        if (word == QLatin1String("--timing"))
            return turnOn(line.timing);
        if (word == QLatin1String("--timing-zoom")) {
            double percent = 0;
            if (!in.positive(word, percent))
                return false;
            // Rounds to the nearest whole percent: 149.6 gives 150. A value below 0.5 passes the
            // positive check but rounds to 0.
            line.timingZoomPercent = static_cast<int>(std::lround(percent));
            return true;
        }
        break;
    case Mode::Info:
        // The mode option is met again during the word-by-word pass and takes its file here.
        // Another mode's options fall through to "unknown option".
        if (word == QLatin1String("--info"))
            return in.value(word, line.file);
        if (word == QLatin1String("--force"))
            return turnOn(line.force);
        break;
    case Mode::Render:
        if (word == QLatin1String("--render"))
            return in.value(word, line.file) && in.value(word, line.output);
        if (word == QLatin1String("--zoom"))
            return in.positive(word, line.zoom);
        if (word == QLatin1String("--flat"))
            return turnOn(line.flat);
        break;
    case Mode::Export:
        if (word == QLatin1String("--export"))
            return in.value(word, line.file) && in.value(word, line.output);
        if (word == QLatin1String("--smooth"))
            return turnOn(line.smooth);
        break;
    }
    // Reached by every option the current mode does not match, for example --zoom under --info.
    in.error = QStringLiteral("unknown option %1").arg(word);
    return false;
}

} // namespace

CommandLineResult parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    QString conflict;
    // The mode must be known before the loop, because the options readOption accepts depend on it;
    // "--zoom 2 --render a b.png" works even though --zoom comes first.
    line.mode = modeOf(arguments, conflict);
    if (!conflict.isEmpty())
        return { std::nullopt, conflict };
    Reader in { arguments };
    while (!in.done()) {
        const QString& word = in.next();
        // Any word starting with '-' is read as an option, so a file named "-x" is rejected as a
        // bare word and can only be given after -open.
        if (word.startsWith('-')) {
            if (!readOption(in, word, line))
                return { std::nullopt, in.error };
        } else if (line.mode == Mode::Editor) {
            line.openFiles << word; // a file named on its own is opened
        } else {
            return { std::nullopt, QStringLiteral("unexpected argument \"%1\"").arg(word) };
        }
    }
    return { line, QString() };
}

QString commandLineUsage()
{
    return QStringLiteral("usage: tavelle [-open FILE | FILE]... [--dpi N] [--timing] [--timing-zoom P]\n"
                          "       tavelle --info FILE [--dpi N] [--force]\n"
                          "       tavelle --render FILE OUT.png [--zoom Z] [--dpi N] [--flat]\n"
                          "       tavelle --export FILE OUT [--smooth] [--dpi N]\n");
}
