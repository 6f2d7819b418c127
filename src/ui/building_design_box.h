#pragma once
#include <QGroupBox>
#include <QString>
#include <optional>

#include "building/building_design.h"

class QComboBox;
class QLineEdit;

namespace zelqor {

// The building page's group "设计规范": none (the P-M-M ratios alone) or GB 50010 with GB 50011,
// and with GB the seismic grade, the structure type, the default column position and the words
// that make a load combination seismic. The settings are greyed out without a code.
class BuildingDesignBox : public QGroupBox {
    Q_OBJECT
   public:
    explicit BuildingDesignBox(QWidget* parent = nullptr);

    // The design code as chosen: nothing for none. Throws InputError for a GB code whose
    // seismic words are blank.
    std::optional<BuildingDesign> design() const;
    void show_design(const std::optional<BuildingDesign>& design);

   signals:
    void changed();

   private:
    void enable_settings();

    QComboBox* code_;
    QComboBox* grade_;
    QComboBox* structure_;
    QComboBox* position_;
    QLineEdit* patterns_;
};

// A rule's column position as its cell in the rules table shows it ("" for the building's own)
// and as it reads back: the position's name in either language, a part of it ("中柱", "边柱"), or
// its key. InputError names rule `rule` and says what is allowed.
QString column_position_text(const std::optional<design::ColumnPosition>& position);
std::optional<design::ColumnPosition> column_position_of_text(const QString& text, int rule);

}  // namespace zelqor
