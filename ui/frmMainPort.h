#pragma once
// The main window's fields, read-outs, pictures, buttons, options and check
// boxes as the core sees them (MainWindowPort), over frmMain's widgets.
#include "engine/MainWindowPort.h"

class frmMain;
class QLabel;
class QLineEdit;

class frmMainPort : public MainWindowPort {
  public:
    explicit frmMainPort(frmMain& w) : w_(w) {}

    std::string text(Field f) const override;
    void setText(Field f, const std::string& text) override;
    void focus(Field f) override;

    void setCaption(Caption c, const std::string& text) override;
    std::string caption(Caption c) const override;
    std::int32_t magConstWidth() const override;

    void setVisible(Picture p, bool visible) override;
    void setEnabled(Control c, bool enabled) override;

    std::int16_t checkValue(CheckBox b) const override;
    bool optionValue(Direction d) const override;

  private:
    QLineEdit* field(Field f) const;
    QLabel* label(Caption c) const;

    frmMain& w_;
};
