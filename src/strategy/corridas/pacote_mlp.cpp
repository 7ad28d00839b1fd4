/*
 * Reads and writes a package of tagged sections, some plain and some in base64, and takes the
 * symbol and date out of its first data section. Reading and writing both ask Decodificada which
 * numbered sections are encoded, so a change there affects both directions. LePacoteMLP stops at
 * the first tag it cannot find, and OndeFalhouPacoteMLP words that result as a message, for which
 * it needs the same text again.
 */
#include "strategy/corridas/pacote_mlp.h"

#include <algorithm>

#include "common/base64.h"
#include "platform/numeros.h"
#include "platform/relogio.h"

namespace qv {

namespace {

std::string TagDados(int n, bool fecha) { return std::string(fecha ? "[/DADOS." : "[DADOS.") + DoisDigitos(n) + "]"; }

std::string Decodifica(std::string_view b64) {
  std::string t = DecodificaBase64(b64);
  // Zero bytes are dropped, so text stored with a zero after each character comes out as plain
  // characters.
  std::erase(t, '\0');
  return t;
}

// The text between the tag and its closing tag; the tag at fault otherwise.
struct Leitor {
  // A view, not a copy: the text must outlive the reader. `tag` and `posicao` are set only when a
  // read fails.
  std::string_view texto;
  std::string tag;
  size_t posicao = 0;
  bool Le(const std::string& abre, const std::string& fecha, std::string& saida) {
    // Each search starts at the beginning of the text, so sections may stand in any order and the
    // first occurrence of a tag counts.
    const size_t a = texto.find(abre);
    if (a == std::string_view::npos) {
      tag = abre;
      posicao = 0;
      return false;
    }
    const size_t inicio = a + abre.size();
    const size_t f = texto.find(fecha, a);
    if (f == std::string_view::npos || f < inicio) {
      tag = fecha;
      posicao = a;
      return false;
    }
    saida.assign(texto.substr(inicio, f - inicio));
    return true;
  }
};

bool Decodificada(int n) { return n == 0 || n == 2 || n == 3; }

}  // namespace

LeituraPacoteMLP LePacoteMLP(std::string_view texto) {
  LeituraPacoteMLP r;
  PacoteMLP p;
  Leitor l{texto};
  // Sections read before the failure are discarded with p; the caller gets the tag and its byte
  // position, and no package.
  const auto falha = [&] {
    r.tag = l.tag;
    r.posicao = l.posicao;
    return r;
  };
  if (!l.Le("[LAYOUT]", "[/LAYOUT]", p.layout)) return falha();
  for (int n = 0; n < kSecoesMLP; ++n) {
    std::string s;
    if (!l.Le(TagDados(n, false), TagDados(n, true), s)) return falha();
    p.secoes[static_cast<size_t>(n)] = Decodificada(n) ? Decodifica(s) : s;
  }
  std::string s;
  if (!l.Le("[FILTROS]", "[/FILTROS]", s)) return falha();
  p.filtros = Decodifica(s);
  // Only this section may be absent. Once its opening tag is there, a missing closing tag fails
  // the whole read.
  if (texto.find("[ORIG]") != std::string_view::npos) {
    if (!l.Le("[ORIG]", "[/ORIG]", s)) return falha();
    p.orig = Decodifica(s);
    p.temOrig = true;
  }
  if (!l.Le("[HIST]", "[/HIST]", s)) return falha();
  p.hist = Decodifica(s);
  r.pacote = std::move(p);
  return r;
}

std::string OndeFalhouPacoteMLP(const LeituraPacoteMLP& l, std::string_view texto) {
  if (l.pacote || l.tag.empty()) return {};
  // A missing opening tag has no place to point to, so only a missing closing tag gets a position.
  if (l.tag.rfind("[/", 0) != 0) return "Falta a marca " + l.tag + ".";
  // The text is UTF-8; the file holds one byte per character.
  size_t caractere = 1;
  // Bytes of the form 10xxxxxx continue a character and are not counted. With one two-byte letter
  // before the tag, posicao is 2 and the message says character 2.
  for (size_t i = 0; i < l.posicao && i < texto.size(); ++i)
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) ++caractere;
  return "A marca " + l.tag + " não fecha a seção aberta no caractere " + std::to_string(caractere) + ".";
}

std::string EscrevePacoteMLP(const PacoteMLP& p) {
  std::string t = "[LAYOUT]" + p.layout + "[/LAYOUT]\r\n";
  for (int n = 0; n < kSecoesMLP; ++n) {
    const std::string& s = p.secoes[static_cast<size_t>(n)];
    t += TagDados(n, false) + (Decodificada(n) ? CodificaBase64(s) : s) + TagDados(n, true) + "\r\n";
  }
  t += "[FILTROS]" + CodificaBase64(p.filtros) + "[/FILTROS]\r\n";
  if (p.temOrig) t += "[ORIG]" + CodificaBase64(p.orig) + "[/ORIG]\r\n";
  t += "[HIST]" + CodificaBase64(p.hist) + "[/HIST]\r\n";
  return t;
}

std::optional<InicioPacoteMLP> InicioDoPacote(const std::string& secao0) {
  const size_t barra = secao0.find('|');
  if (barra == std::string::npos) return std::nullopt;
  InicioPacoteMLP r;
  r.simbolo = secao0.substr(0, barra);
  const std::string resto = secao0.substr(barra + 1);
  // The time after the space is cut off; without a space the whole rest is taken.
  // "09.Z.WIN|05/03/24 10:00" gives WINZ09 and 05/03/24.
  r.data = resto.substr(0, resto.find(' '));
  // "09.Z.WIN": year, month letter and root back into WINZ09.
  if (r.simbolo.find('.') != std::string::npos && r.simbolo.size() >= 5)
    r.simbolo = r.simbolo.substr(r.simbolo.size() - 3) + r.simbolo.substr(3, 1) + r.simbolo.substr(0, 2);
  return r;
}

std::optional<std::string> DiaSeguinteDoPacote(const std::string& data) {
  if (data.size() < 8 || data[2] != '/' || data[5] != '/') return std::nullopt;
  int d = 0, m = 0, a = 0;
  if (std::sscanf(data.c_str(), "%2d/%2d/%2d", &d, &m, &a) != 3) return std::nullopt;
  a += 2000;
  if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  // Adding 1 to a day count carries over month and year ends: 31/12/24 gives 20250101. Two-digit
  // years are read as 2000 to 2099.
  const int64_t dias = DiasDesdeEpoca(a, m, d) + 1;
  int ano = 0, mes = 0, dia = 0;
  DataDosDias(dias, ano, mes, dia);
  // A day the month does not have (31/02) is refused, not carried.
  int a0 = 0, m0 = 0, d0 = 0;
  DataDosDias(dias - 1, a0, m0, d0);
  if (a0 != a || m0 != m || d0 != d) return std::nullopt;
  return std::to_string(ano) + DoisDigitos(mes) + DoisDigitos(dia);
}

}  // namespace qv
