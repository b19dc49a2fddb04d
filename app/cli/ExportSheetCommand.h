#pragma once

class EditorContext;
struct CommandLine;

// tavelle --export FILE OUT [--smooth] [--dpi N]: writes the sheet of FILE,
// measured in the context's screen, to OUT as the editor's Exact export (or
// Smooth) would, in the format OUT's extension names. Exit status 2, with a
// message, when FILE cannot be read or OUT cannot be written; OUT is then
// left as it was.
int runExportCommand(const CommandLine& line, const EditorContext& context);
