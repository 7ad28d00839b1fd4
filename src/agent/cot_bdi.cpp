/*
 * Reads and writes the lines of the daily quote file. LeitorCotBdi::Proximo cuts one line at a
 * time off its view and hands each non-empty one to LeLinhaCotBdi, which tells a dollar line by
 * its ticker and an index by its unscrambled description. Checks run from left to right and report
 * through Falha, so a defect carries the first bad column. The reader holds only a view, so the
 * text must outlive it. EscreveLinhaCotBdi is the reverse path.
 */
#include "agent/cot_bdi.h"

#include <vector>

#include "common/embaralha.h"

namespace qv {
namespace {

bool TerminaCom(std::string_view t, std::string_view fim) {
  // The size is compared first, as the subtraction would wrap around for a text shorter than
  // `fim`.
  return t.size() >= fim.size() && t.substr(t.size() - fim.size()) == fim;
}

// Splits at the first `n - 1` separators; the last part is the rest of the
// line. `inicios` gets each part's offset in the line.
size_t Divide(std::string_view linha, size_t n, std::vector<std::string_view>& partes, std::vector<size_t>& inicios) {
  partes.clear();
  inicios.clear();
  size_t pos = 0;
  // With n = 3, "a¦b¦c¦d" gives "a", "b" and "c¦d"; the separator left in the last part is then
  // caught by ByteInvalido. A line without separators still gives one part.
  while (partes.size() + 1 < n) {
    const size_t sep = linha.find(kSeparadorCotBdi, pos);
    if (sep == std::string_view::npos) break;
    partes.push_back(linha.substr(pos, sep - pos));
    inicios.push_back(pos);
    pos = sep + 1;
  }
  partes.push_back(linha.substr(pos));
  inicios.push_back(pos);
  return partes.size();
}

// The first byte that cannot be in a field, or npos. Scrambled values and
// tickers are printable ASCII; descriptions may carry accented letters.
size_t ByteInvalido(std::string_view campo, bool soAscii) {
  for (size_t i = 0; i < campo.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(campo[i]);
    if (c < 0x20 || c == 0x7F || (soAscii && c > 0x7E) || static_cast<char>(c) == kSeparadorCotBdi) return i;
  }
  return std::string_view::npos;
}

bool Falha(DefeitoCotBdi& d, size_t coluna, const char* motivo) {
  // Takes a 0-based offset and stores a 1-based column. It returns false so that a check can fail
  // in a single return statement.
  d.coluna = coluna + 1;
  d.motivo = motivo;
  return false;
}

bool DataValida(std::string_view data) {
  if (data.size() != 8) return false;
  for (char c : data)
    if (c < '0' || c > '9') return false;
  // The digits are verified above, so the arithmetic is sound: "20241301" gives month 13 and is
  // refused.
  const int mes = (data[4] - '0') * 10 + (data[5] - '0');
  const int dia = (data[6] - '0') * 10 + (data[7] - '0');
  return mes >= 1 && mes <= 12 && dia >= 1 && dia <= 31;
}

bool TickerValido(std::string_view t, size_t& ruim) {
  if (t.empty() || t.size() > 20) {
    // For a ticker that is too long, the bad spot is the first character past the limit, offset
    // 20; for an empty one it is offset 0.
    ruim = t.size() > 20 ? 20 : 0;
    return false;
  }
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == '$' || c == '&';
    if (!ok) {
      ruim = i;
      return false;
    }
  }
  return true;
}

}  // namespace

bool LeLinhaCotBdi(std::string_view linha, LinhaCotBdi& s, DefeitoCotBdi& d) {
  if (linha.size() > kMaxLinhaCotBdi) return Falha(d, kMaxLinhaCotBdi, "linha longa demais");
  std::vector<std::string_view> p;
  std::vector<size_t> ini;
  const size_t primeiro = linha.find(kSeparadorCotBdi);
  // Without a separator, the whole line is taken as the ticker; it can pass here and then fails
  // for missing fields, with the column just past the line's end.
  const std::string_view papel = linha.substr(0, primeiro);
  size_t ruim = 0;
  if (!TickerValido(papel, ruim)) return Falha(d, ruim, "código do papel inválido");
  // The record is cleared only once the ticker is valid, and the other fields are filled after the
  // last check. A defect found later thus leaves a record holding nothing but its ticker.
  s = LinhaCotBdi{};
  s.papel = std::string(papel);

  if (papel == "DOLAR") {
    if (Divide(linha, 3, p, ini) < 3) return Falha(d, linha.size(), "campos faltando");
    if (!DataValida(p[1])) return Falha(d, ini[1], "data inválida");
    if (p[2].size() > kMaxCampoCotBdi) return Falha(d, ini[2] + kMaxCampoCotBdi, "campo longo demais");
    if (const size_t b = ByteInvalido(p[2], true); b != std::string_view::npos)
      return Falha(d, ini[2] + b, "caractere inválido");
    s.tipo = TipoLinhaCotBdi::Dolar;
    s.data = std::string(p[1]);
    s.valorDolar = Desembaralha(p[2]);
    return true;
  }

  // Checked in the order of the line, so the defect is the first bad spot.
  const size_t n = Divide(linha, 11, p, ini);
  if (n < 2) return Falha(d, linha.size(), "campos faltando");
  // The scrambled description may have 128 bytes, twice the limit of the other fields.
  if (p[1].size() > 2 * kMaxCampoCotBdi) return Falha(d, ini[1] + 2 * kMaxCampoCotBdi, "campo longo demais");
  if (const size_t b = ByteInvalido(p[1], true); b != std::string_view::npos)
    return Falha(d, ini[1] + b, "caractere inválido");
  const std::string descricao = Desembaralha(p[1]);
  const bool indice = TerminaCom(descricao, "(INDICE)");
  // Asked only after the description has been checked, so a bad byte there is reported before the
  // missing fields behind it.
  if (n < 3) return Falha(d, linha.size(), "campos faltando");
  if (!DataValida(p[2])) return Falha(d, ini[2], "data inválida");
  // Fields 4 to 10, and for a symbol its expiry; an index ends at the
  // money: an empty expiry or an extra separator after it is no part of it.
  const size_t ultimo = indice ? 9 : 10;
  for (size_t i = 3; i <= ultimo; ++i) {
    if (i >= n) return Falha(d, linha.size(), "campos faltando");
    const std::string_view campo = p[i];
    if (campo.size() > kMaxCampoCotBdi) return Falha(d, ini[i] + kMaxCampoCotBdi, "campo longo demais");
    if (const size_t b = ByteInvalido(campo, true); b != std::string_view::npos)
      return Falha(d, ini[i] + b, "caractere inválido");
  }
  s.tipo = indice ? TipoLinhaCotBdi::Indice : TipoLinhaCotBdi::Papel;
  s.descricao = descricao;
  s.data = std::string(p[2]);
  s.abert = std::string(p[3]);
  s.fech = std::string(p[4]);
  s.max = std::string(p[5]);
  s.min = std::string(p[6]);
  s.vol = std::string(p[7]);
  s.neg = std::string(p[8]);
  s.reais = std::string(p[9]);
  // An index gets this fixed value whatever follows its money field; EscreveLinhaCotBdi leaves it
  // out again.
  s.venc = indice ? std::string("00000000") : std::string(p[10]);
  return true;
}

std::string EscreveLinhaCotBdi(const LinhaCotBdi& l) {
  const std::string s(1, kSeparadorCotBdi);
  if (l.tipo == TipoLinhaCotBdi::Dolar) return "DOLAR" + s + l.data + s + Embaralha(l.valorDolar);
  std::string t = l.papel + s + Embaralha(l.descricao) + s + l.data;
  // The order is that of the file, with close ahead of high and low. The values go out unchanged
  // because LeLinhaCotBdi never unscrambled them.
  for (const std::string* v : {&l.abert, &l.fech, &l.max, &l.min, &l.vol, &l.neg, &l.reais}) t += s + *v;
  if (l.tipo == TipoLinhaCotBdi::Papel) t += s + l.venc;
  return t;
}

LeitorCotBdi::Passo LeitorCotBdi::Proximo(LinhaCotBdi& linha, DefeitoCotBdi& defeito) {
  while (!resto_.empty()) {
    const size_t fim = resto_.find('\n');
    std::string_view atual = resto_.substr(0, fim);
    // The line is taken off and counted before it is parsed, so the call after a Defeito goes on
    // with the next line. Empty lines are counted too, which keeps numero_ equal to the line
    // number in the file.
    resto_.remove_prefix(fim == std::string_view::npos ? resto_.size() : fim + 1);
    ++numero_;
    // Only one CR is dropped, so lines closed by a bare LF read just the same.
    if (!atual.empty() && atual.back() == '\r') atual.remove_suffix(1);
    if (atual.empty()) continue;
    if (LeLinhaCotBdi(atual, linha, defeito)) return Passo::Registro;
    defeito.linha = numero_;
    return Passo::Defeito;
  }
  return Passo::Fim;
}

}  // namespace qv
