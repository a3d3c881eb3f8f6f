#pragma once
// A widget without a tooltip of its own passes the tooltip request on to its
// parent, so a caption inside a frame would show the frame's tooltip. This
// stops the request at the widget: it shows no tooltip at all.
class QWidget;

void showNoInheritedTip(QWidget& widget);
