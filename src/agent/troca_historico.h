#pragma once
// The history swap: a complete quote database from the service takes the
// place of the main database.
//
// The new file is checked first (it opens, its integrity check passes, it has
// the main tables and the probe row that only a complete history holds);
// then the main database's lock is taken without waiting: while the chart
// program (or anyone of ours) holds it nothing moves ("SF11"); otherwise the
// current file is kept aside as borvel2.mdb and the new one takes its place.
// The install records of the daily files carry over into the new file.
#include <string>
#include <vector>

namespace qv {

// True when the file at `caminho` can serve as the main database; `motivo`
// says what is wrong otherwise.
bool VerificaBancoHistorico(const std::string& caminho, std::string& motivo);

enum class FimTrocaHistorico { Trocado, Invalido, EmUso, Falha };

// `datasInstaladas`: the install rows of daily files, carried over; `item`:
// the history item, recorded as the marker. The main connection must be
// closed (FechaDB) before the call; it is open on the new file after a
// Trocado and on the previous one otherwise (when it exists).
FimTrocaHistorico TrocaHistorico(const std::string& novo, const std::vector<std::string>& datasInstaladas,
                                 const std::string& item, std::string& motivo);

}  // namespace qv
