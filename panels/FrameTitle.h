#pragma once

class QLabel;
class QString;
class QWidget;

// The bold, larger title at the top of a page shown in a host window.
QLabel* makeFrameTitle(const QString& text, QWidget* parent);
