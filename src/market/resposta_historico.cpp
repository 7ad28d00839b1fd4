/*
 * Parses a history reply in one pass, header first and then record by record, and writes one back
 * in the same layout. Small validators check each field's text, and the values stay strings
 * throughout. The first failure ends the reading with a byte offset and a message, and the records
 * read so far are not handed out.
 */
#include "market/resposta_historico.h"

#include <array>

namespace qv {

namespace {

// Empty text is refused here, so the callers need no test of their own for a missing number.
bool Digitos(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

bool DataValida(std::string_view d) {
  if (d.size() != 8 || !Digitos(d)) return false;
  // Only ranges are checked, not the length of the month: 20240231 passes and 20241301 does not.
  const int mes = (d[4] - '0') * 10 + (d[5] - '0'), dia = (d[6] - '0') * 10 + (d[7] - '0');
  return mes >= 1 && mes <= 12 && dia >= 1 && dia <= 31;
}

bool HoraValida(std::string_view h) {
  if (h.size() != 4 || !Digitos(h)) return false;
  return (h[0] - '0') * 10 + (h[1] - '0') < 24 && (h[2] - '0') * 10 + (h[3] - '0') < 60;
}

bool CarimboValido(std::string_view c, TipoHistorico tipo) {
  if (tipo == TipoHistorico::Diario) return DataValida(c);
  // Thirteen characters need the dash at index 8, which puts the time at 9; without the dash the
  // time starts at 8.
  if (c.size() == 13 && c[8] == '-') return DataValida(c.substr(0, 8)) && HoraValida(c.substr(9));
  return c.size() == 12 && DataValida(c.substr(0, 8)) && HoraValida(c.substr(8));
}

// A whole number of at most 15 digits, optionally negative, or "V".
bool ValorValido(std::string_view v) {
  if (v == "V") return true;
  if (!v.empty() && v[0] == '-') v.remove_prefix(1);
  // The minus sign is already removed, so it does not count towards the fifteen digits; a lone "-"
  // leaves empty text and fails.
  return v.size() <= 15 && Digitos(v);
}

}  // namespace

LeituraHistorico LeRespostaHistorico(std::string_view texto, TipoHistorico tipo) {
  LeituraHistorico l;
  const size_t interrogacao = texto.find('?');
  if (interrogacao == std::string_view::npos) {
    l.erro = "resposta sem cabeçalho";
    return l;
  }
  const std::string_view cabecalho = texto.substr(0, interrogacao);
  const size_t barra = cabecalho.find('|');
  if (barra == std::string_view::npos) {
    l.erro = "cabeçalho sem vencimento";
    return l;
  }
  RespostaHistorico r;
  r.descricao = std::string(cabecalho.substr(0, barra));
  r.venc = std::string(cabecalho.substr(barra + 1));
  // An empty expiry is accepted as well as the eight zeros.
  if (!r.venc.empty() && !(r.venc == "00000000" || DataValida(r.venc))) {
    l.posicao = barra + 1;
    l.erro = "vencimento inválido";
    return l;
  }
  size_t p = interrogacao + 1;
  for (;;) {
    while (p + 1 < texto.size() && texto[p] == '\r' && texto[p + 1] == '\n') p += 2;
    const size_t arroba = texto.find('@', p);
    if (arroba == std::string_view::npos) break;  // what follows the last "@" is no record
    std::string_view registro = texto.substr(p, arroba - p);
    std::array<std::string, 8> campos;
    size_t inicio = 0, n = 0;
    bool ok = true;
    // Each field must be closed by its own "|", so a record needs eight of them; afterwards inicio
    // stands just past the eighth.
    for (; n < 8; ++n) {
      const size_t fim = registro.find('|', inicio);
      if (fim == std::string_view::npos) {
        ok = false;
        break;
      }
      campos[n] = std::string(registro.substr(inicio, fim - inicio));
      inicio = fim + 1;
    }
    // An intraday record may carry more after its eighth field (the foreign
    // series' "1"), which nothing reads.
    if (!ok || (tipo == TipoHistorico::Diario && inicio != registro.size())) {
      l.posicao = p;
      l.erro = "registro sem os oito campos";
      return l;
    }
    if (!CarimboValido(campos[0], tipo)) {
      l.posicao = p;
      l.erro = "data inválida";
      return l;
    }
    // Follows the offset of the field being checked, so an error points at the value itself: a
    // record at 20 with an 8-byte stamp has its first value at 29.
    size_t pos = p + campos[0].size() + 1;
    for (size_t k = 1; k < 8; ++k) {
      if (!ValorValido(campos[k])) {
        l.posicao = pos;
        l.erro = "valor inválido";
        return l;
      }
      pos += campos[k].size() + 1;
    }
    r.registros.push_back({campos[0], campos[1], campos[2], campos[3], campos[4], campos[5], campos[6], campos[7]});
    p = arroba + 1;
  }
  // Set only after the last record has passed, so a reader with an erro has no resposta. A header
  // with no records after it is still a valid reply.
  l.resposta = std::move(r);
  return l;
}

std::string EscreveRespostaHistorico(const RespostaHistorico& r) {
  std::string t = r.descricao + "|" + r.venc + "?";
  for (const RegistroHistorico& g : r.registros)
    t += g.data + "|" + g.abert + "|" + g.fech + "|" + g.max + "|" + g.min + "|" + g.vol + "|" + g.neg + "|" +
         g.reais + "|@";
  return t;
}

bool RespostaSemAtivo(std::string_view resposta, std::string_view simbolo) {
  return resposta.empty() || resposta.back() == '?' || resposta.size() == simbolo.size() + 1;
}

std::string DescricaoArrumada(std::string_view descricao, std::string_view simbolo) {
  std::string d;
  for (char c : descricao) {
    // Skipping a blank at the start or after another blank leaves at most one trailing blank to
    // remove.
    if (c == ' ' && (d.empty() || d.back() == ' ')) continue;
    d += c;
  }
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d.empty() ? std::string(simbolo) : d;
}

}  // namespace qv
