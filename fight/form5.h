#pragma once
#include "ui/form.h"

// The match announcement: both names over two hearts, "VS" between them and the
// stage's shop below. PlayMatch fills, shows and unloads it.
class Form5 : public ui::Form {
    Q_OBJECT
public:
    Form5();

    // Side 0 is the player, 1 the opponent.
    ui::Label &nameLabel(int side) const { return label(QStringLiteral("Label2"), side); }
    ui::Label &stageLabel() const { return label(QStringLiteral("Label3")); }

    // For assistive technology: the window's description, spoken as it opens,
    // reads the names and the stage in order ("Aki VS Zovadu, Stage: …").
    void tellMatch();

protected:
    void Form_Load() override;
};

ui::FormDef form5Definition();
