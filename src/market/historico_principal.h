#pragma once
// The history download's source when the service gives nothing (off-line,
// or no service configured): the symbol's daily rows of the main quote
// database, which the tray agent keeps complete from the exchange's daily
// quote files. They are written into the symbol's own database
// (dados/<SYMBOL>.dat) the way a download writes them: values in plain text
// (the main database keeps them scrambled), with the symbol's tblPapel row,
// its corporate events and the dollar rates that dollar charts read beside
// the quotes.
#include <string>

namespace qv {

class ProgramaDoBanco;

struct CopiaHistorico {
  bool ok = false;      // the symbol's database holds the copy
  int linhas = 0;       // daily rows copied (0: the main database has none)
  std::string erro;     // why it failed, in the program's words
};

// Copies `simbolo`'s daily history from the main database into its own
// database, replacing the daily rows there, in one transaction. The main
// database itself (IBOV's) is never a target: ok with 0 rows.
CopiaHistorico CopiaHistoricoPrincipal(ProgramaDoBanco& programa, const std::string& simbolo);

// True when the main database holds daily rows of the symbol: one of the
// Brazilian exchanges' (their daily quote files fill it), whatever the
// service says of it.
bool NoBancoPrincipal(const std::string& simbolo);

}  // namespace qv
