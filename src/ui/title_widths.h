#pragma once

class QTableView;

namespace zelqor {

// Keeps every column of `table` at least as wide as its title needs (in the table's font, with
// room for a sort arrow where the table sorts), now and whenever the table is shown, its font
// changes or its titles change, so no title is cut in any language. Wider columns stay as they
// are.
void fit_columns_to_titles(QTableView* table);
// The same once, now.
void widen_columns_to_titles(QTableView* table);

}  // namespace zelqor
