/*
 * Reads and writes the crop-mark switch and the per-printer offsets of the printing group. Each
 * calibration is kept as a pair of values numbered from 1: the printer's name, and its offsets as
 * one text of two numbers. Reading stops at the first missing name. For that reason writing
 * removes every old printer and offset value and then renumbers from 1 without gaps.
 */
#include "platform/SettingsStore.h"
#include "settings/Preferences.h"
#include "settings/SettingsSections.h"

#include <cmath>
#include <optional>

namespace settingssections {

namespace {

    const QString kCropMarks = QStringLiteral("cropMarks");

    // Printer names may hold any character, value names only plain words: each
    // calibration is a numbered pair of a name and its two offsets.
    QString printerName(int n)
    {
        return QStringLiteral("printer%1").arg(n);
    }
    QString offsetName(int n)
    {
        return QStringLiteral("offset%1").arg(n);
    }

    // Offsets a hand-edited file may hold that no sheet could use are ignored.
    constexpr double kMostOffsetMm = 1000.0;

    std::optional<PrinterCalibration> parseOffsets(const QString& text)
    {
        // simplified collapses runs of whitespace, so " 1.5   -2 " splits into exactly two parts,
        // giving offsets 1.5 and -2.
        const QStringList parts = text.simplified().split(u' ');
        if (parts.size() != 2)
            return std::nullopt;
        bool okX = false, okY = false;
        const PrinterCalibration c { parts[0].toDouble(&okX), parts[1].toDouble(&okY) };
        // Written as !(x <= most) so that a NaN offset, which compares false, is also rejected.
        if (!okX || !okY || !(std::fabs(c.offsetXMm) <= kMostOffsetMm)
            || !(std::fabs(c.offsetYMm) <= kMostOffsetMm))
            return std::nullopt;
        return c;
    }

} // namespace

void readPrinting(Preferences& preferences, const SettingsStore& store)
{
    const QString& group = settingsgroups::kPrinting;
    PrintSettings& printing = preferences.printing;
    // Any value other than 0 or 1 leaves cropMarks as it was.
    if (const auto marks = store.readInt(group, kCropMarks); marks && (*marks == 0 || *marks == 1))
        printing.cropMarks = *marks == 1;
    for (int n = 1;; ++n) {
        const auto name = store.readString(group, printerName(n));
        if (!name)
            break;
        const auto offsets = store.readString(group, offsetName(n));
        // A name whose offsets are missing or do not parse is skipped, but the loop still goes on
        // to the next number.
        if (const auto c = offsets ? parseOffsets(*offsets) : std::nullopt)
            printing.calibrations.insert(*name, *c);
    }
}

void writePrinting(const Preferences& preferences, SettingsStore& store)
{
    const QString& group = settingsgroups::kPrinting;
    // The match ignores case, so values spelled with other capitals are removed too and cannot
    // outlive the new numbering.
    for (const QString& name : store.document().names(group))
        if (name.startsWith(QLatin1String("printer"), Qt::CaseInsensitive)
            || name.startsWith(QLatin1String("offset"), Qt::CaseInsensitive))
            store.remove(group, name);
    const PrintSettings& printing = preferences.printing;
    store.writeInt(group, kCropMarks, printing.cropMarks ? 1 : 0);
    int n = 0;
    for (auto it = printing.calibrations.cbegin(); it != printing.calibrations.cend(); ++it) {
        // Calibrations equal to a default PrinterCalibration are not written, and n counts only
        // the written ones, so the numbers stay consecutive for readPrinting.
        if (it.value() == PrinterCalibration {})
            continue;
        ++n;
        store.writeString(group, printerName(n), it.key());
        store.writeString(group, offsetName(n),
            QStringLiteral("%1 %2")
                .arg(it.value().offsetXMm, 0, 'g', 10)
                .arg(it.value().offsetYMm, 0, 'g', 10));
    }
}

} // namespace settingssections
