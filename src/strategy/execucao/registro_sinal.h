#pragma once
// The text record of an executed signal, one list per strategy slot:
// "Compra-" or "Venda-", the bar's date text, "-", the stop-exit flag
// ("True" or "False"), "-", and the price in hundredths as digits
// ("Compra-05/03/13 10:15-True-111750"). The last record of a slot is the
// entry of its open trade, from which the stop exits measure.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

std::string TextoRegistroSinal(bool venda, std::string_view dataBarra, bool saidaStop, double preco);
// The same written over `t`, whose room is kept: a pass that makes one per
// executed signal reuses the texts of its last pass.
void TextoRegistroSinalEm(std::string& t, bool venda, std::string_view dataBarra, bool saidaStop, double preco);

// The price of a record: the text after its third "-", digits read as
// hundredths. erro: where the first character that spoils it is (the
// text's length when a "-" or the digits are missing).
struct LeituraRegistroSinal {
  bool ok = false;
  double preco = 0;
  size_t erro = 0;
};
LeituraRegistroSinal LePrecoRegistro(std::string_view registro);

// What LePrecoRegistro reads of the record TextoRegistroSinal makes of
// these, mostly without writing it: a pass that keeps no record texts still
// measures its stops from the same entry price.
LeituraRegistroSinal LeituraDoRegistroSinal(bool venda, std::string_view dataBarra, bool saidaStop, double preco);

}  // namespace qv
