#pragma once
// Brings the main quote database's tables to the form the program expects.
// Runs every time the launcher loads: each change is made once and found in
// place afterwards, so a database already up to date changes only by the
// clean-up of event rows that carry no release stamp.
#include "platform/banco_dados.h"

namespace qv {

// On an open connection to the main database, which it leaves open:
// creates tblEX when absent, deletes its rows without `Libera`, drops the
// unused tblTaxa, and rebuilds tblDatas once (without keys or indexes),
// keeping the copy tblDatas2 as the mark that the rebuild was done. The
// rebuild is one transaction: it happens whole or not at all, so the release
// record is never lost half-way. Every failure is swallowed.
void AtualizaEstruturaBanco(BancoDados& banco);

}  // namespace qv
