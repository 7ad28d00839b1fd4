/*
 * Builds the window's starting state from a back-test's trades and, optionally, an opened
 * package's sections, then sorts index days by rising or falling band. CarregaMLP replaces the
 * whole state, so it has to run before EnderecoHistoricoIBOV, which reads the first trade, and
 * LeHistoricoIBOV, which appends to the state's day lists. HistoricoIBOVDeFechamentos writes, from
 * daily closes, the text that LeHistoricoIBOV parses.
 */
#include "simulator/nucleo/carga_mlp.h"

#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

namespace {

bool Comeca(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Empty pieces are kept so that fields hold their positions: "a||b" gives three pieces, and an
// empty text gives one empty piece.
std::vector<std::string> Divide(const std::string& s, char sep) {
  std::vector<std::string> r;
  size_t ini = 0;
  for (;;) {
    const size_t p = s.find(sep, ini);
    r.push_back(s.substr(ini, p == std::string::npos ? std::string::npos : p - ini));
    if (p == std::string::npos) return r;
    ini = p + 1;
  }
}

std::string SemCRLF(std::string t) {
  for (size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p)) t.erase(p, 2);
  return t;
}

// Prices back to points: index and dollar contracts by their own divisor,
// anything else by the strategy window's factor times its lot.
void DivideCotacoes(std::vector<LinhaTabOperMLP>& tab, const std::string& lblFator, const std::string& txtLote) {
  std::string f = lblFator;
  if (Comeca(f, "Fator: ")) f = f.substr(7);
  const auto fator = LeNumero(f);
  const auto lote = LeNumero(txtLote);
  // A lot that does not read leaves the factor alone; a factor that does not read gives 0, which
  // the loop takes as no division. On a row without its own divisor, factor 10 and lot 5 turn 1000
  // into 20.
  const double F = fator ? (lote ? *fator * *lote : *fator) : 0;
  for (LinhaTabOperMLP& l : tab) {
    const std::string& s = l[8];
    const double d = s.size() == 6 && Comeca(s, "IND")   ? 5
                     : s.size() == 6 && Comeca(s, "WDO") ? 10
                     : s.size() == 6 && Comeca(s, "DOL") ? 1000
                                                         : F;
    if (d == 0) continue;
    for (size_t c : {1u, 3u, 5u, 7u})
      if (const auto v = LeNumero(l[c])) l[c] = TextoNumero(*v / d);
  }
}

// A package's trades first, then the table's; a column section is its
// texts each preceded by the separator (character 241) and closed by one.
void Mescla(const EntradaCargaMLP& e, EstadoMLP& estado) {
  const std::string sep = "\xC3\xB1";  // ñ, the separator as the program holds text
  auto Elementos = [&](const std::string& corpo) {
    std::vector<std::string> v;
    // Skips the opening separator. Two separators in a row give an empty element, which keeps the
    // later rows aligned across columns; text after the last separator is dropped.
    size_t ini = corpo.rfind(sep, 0) == 0 ? sep.size() : 0;
    while (ini < corpo.size()) {
      const size_t p = corpo.find(sep, ini);
      if (p == std::string::npos) break;
      v.push_back(corpo.substr(ini, p - ini));
      ini = p + sep.size();
    }
    return v;
  };
  const std::vector<std::string> col1 = Elementos(e.SecoesMLP[4]);
  // The first column, section 4, sets the number of rows; a longer column is cut and a shorter one
  // leaves its last cells unfilled.
  const size_t p = col1.size();
  std::vector<LinhaTabOperMLP> juntas(p);
  for (size_t k = 0; k < 9; ++k) {
    std::vector<std::string> v = Elementos(e.SecoesMLP[k + 4]);
    for (size_t j = 0; j < p && j < v.size(); ++j) juntas[j][k] = v[j];
  }
  juntas.insert(juntas.end(), estado.TabOperMLP.begin(), estado.TabOperMLP.end());
  estado.TabOperMLP = std::move(juntas);
  estado.OperacoesDoPacote = p;
}

void Cabecalho(const std::string& s2, EstadoMLP& estado, ResultadoCargaMLP& r) {
  const std::vector<std::string> f = Divide(s2, '|');
  // A field that does not read keeps the state's value. With "0|2|1" the decimals are 0, the mode
  // is 2, and the box is hidden yet ticked.
  if (f.size() >= 1) estado.DecimaisAtivo = static_cast<int>(LeInteiro(f[0]).value_or(estado.DecimaisAtivo));
  if (f.size() >= 2) {
    if (const auto m = LeInteiro(f[1])) {
      estado.ModoDisparo = static_cast<int>(*m);
      r.chkContraVisivel = *m == 0;
    }
  }
  if (f.size() >= 3 && f[2] == "1") r.chkContraMarcado = true;
}

void Filtros(const std::string& t, ResultadoCargaMLP& r) {
  if (t.empty()) return;
  std::vector<std::string> f = Divide(t, '|');
  if (!f.empty() && f.back().empty()) f.pop_back();
  if (f.size() >= 6) r.caixas = std::array<std::string, 6>{f[0], f[1], f[2], f[3], f[4], f[5]};
  size_t k = 6;
  for (int tab = 0; tab < kNumTabelasMLP && k < f.size(); ++tab) {
    if (tab == kTabAjuste) continue;
    // The index k moves only when a table takes a field, so the table after the skipped one reads
    // the very next field. Tables past the last field get no tag at all, which is distinct from an
    // empty one.
    r.tags[static_cast<size_t>(tab)] = f[k++];
  }
}

void Origem(const std::string& t, EstadoMLP& estado) {
  for (const std::string& reg : Divide(t, '|')) {
    const std::vector<std::string> c = Divide(reg, '_');
    if (c.size() < 5) continue;
    const auto ano = LeNumero(c[0]);
    if (!ano || *ano < 1900 || *ano > 2100) continue;
    // The range check keeps this within 0 to 200, the baseline's 201 slots: 2024 goes to slot 124.
    // A repeated year overwrites the earlier record.
    const auto i = static_cast<size_t>(*ano - 1900);
    estado.BaseQtd[i] = LeNumero(c[1]).value_or(0);
    estado.BaseSoma[i] = LeNumero(c[2]).value_or(0);
    estado.BaseQuad[i] = LeNumero(c[3]).value_or(0);
    estado.BaseSQN[i] = LeNumero(c[4]).value_or(0);
  }
}

}  // namespace

ResultadoCargaMLP CarregaMLP(const EntradaCargaMLP& e, EstadoMLP& estado) {
  ResultadoCargaMLP r;
  estado = EstadoMLP{};
  estado.NumJanela = e.NumJanela;
  r.caption = std::to_string(e.NumJanela) + " - MLP - Manipulador de Lógicas Puláveis (VUD)";
  estado.TextoMLP = SemCRLF(e.textoArquivo);
  estado.TabOperMLP = e.TabOperMLP;
  estado.LogOperacoes = e.LogOperacoes;
  // Reads the first row, so an empty table must be ruled out before the call. That row's symbol
  // decides for the whole table.
  const auto semDivisao = [&] {
    const std::string& s = estado.TabOperMLP.front()[8];
    return Comeca(s, "WIN") || s == "IBOV";
  };
  if (e.ModoMLP) {
    // The table's own trades are divided whether or not the trade list has
    // records: the load works on a fresh copy of the search's table, never
    // on one an earlier load already divided, so an empty list (every line
    // of those trades dropped by the writer) must not leave their prices
    // in another unit than the package's and than the same trades get
    // without a package.
    if (!estado.TabOperMLP.empty() && !semDivisao()) DivideCotacoes(estado.TabOperMLP, e.lblFator, e.txtLote);
    estado.TextoMLP = SemCRLF(e.SecoesMLP[1]) + estado.TextoMLP;
    Cabecalho(e.SecoesMLP[2], estado, r);
    estado.LogOperacoes = e.SecoesMLP[3];
    // Has to follow the division: the package's rows go in as they are, and dividing after the
    // merge would scale them too.
    Mescla(e, estado);
    Filtros(e.FiltrosMLP, r);
    Origem(e.OrigMLP, estado);
  } else {
    const std::string s = estado.TabOperMLP.empty() ? "" : estado.TabOperMLP.front()[8];
    estado.DecimaisAtivo = s.size() == 6 && (Comeca(s, "WIN") || Comeca(s, "IND"))   ? 0
                           : s.size() == 6 && (Comeca(s, "WDO") || Comeca(s, "DOL")) ? 1
                                                                                     : 2;
    estado.ModoDisparo = e.optDisparo == 0 ? 0 : e.optDisparo == 1 ? 1 : 2;
    r.chkContraVisivel = estado.ModoDisparo == 0;
    if (!estado.TabOperMLP.empty() && !semDivisao()) DivideCotacoes(estado.TabOperMLP, e.lblFator, e.txtLote);
  }
  return r;
}

std::string EnderecoHistoricoIBOV(const EstadoMLP& estado) {
  if (estado.TabOperMLP.empty()) return {};
  // After a merge the first row is the package's, if it has trades, so the package then sets the
  // month asked for.
  const auto amd = DataParaAMD(estado.TabOperMLP.front()[0]);
  if (!amd || amd->size() < 6) return {};
  return "/ibov/?Dt=" + amd->substr(0, 6) + "00";
}

void LeHistoricoIBOV(const std::string& resposta, EstadoMLP& estado) {
  if (resposta.empty() || resposta[0] != '@') return;
  std::vector<std::string> regs;
  size_t ini = 0;
  // Stops at the first piece that is not a closed record; the rest is the tail. Records are stored
  // without their underscore, so the band can be found by counting back from the end.
  while (ini < resposta.size() && resposta[ini] == '@') {
    const size_t p = resposta.find('_', ini);
    if (p == std::string::npos) break;
    regs.push_back(resposta.substr(ini, p - ini));
    ini = p + 1;
  }
  const std::string cauda = resposta.substr(std::min(ini, resposta.size()));
  auto banda = [](const std::string& reg) -> long long {
    if (reg.size() < 7) return -1;
    return LeInteiro(reg.substr(reg.size() - 7, 2)).value_or(-1);
  };
  auto semana = [](const std::string& reg) {
    if (reg.size() < 9) return -1;
    const auto d = LeInteiro(reg.substr(7, 2)), m = LeInteiro(reg.substr(5, 2)), a = LeInteiro(reg.substr(1, 4));
    if (!d || !m || !a) return -1;
    return DiaSemana(static_cast<int>(*d), static_cast<int>(*m), static_cast<int>(*a));
  };
  // Trading days next to a market holiday: the weekday before or after is
  // missing from the history.
  for (size_t k = 1; k + 1 < regs.size(); ++k) {
    const int w1 = semana(regs[k - 1]), w2 = semana(regs[k]), w3 = semana(regs[k + 1]);
    if (w1 < 0 || w2 < 0 || w3 < 0) break;
    const std::string token = regs[k].substr(0, 9);
    // Friday (6) is expected before Monday (2), so a weekend is no gap. With a Friday missing,
    // Thursday goes to Feriados[0] and Monday to Feriados[1]. The first and last records lack a
    // neighbour and are not tested.
    if (w2 >= 2 && w2 <= 6 && w1 != (w2 == 2 ? 6 : w2 - 1)) estado.Feriados[1] += token;
    if (w2 >= 2 && w2 <= 6 && w3 != (w2 == 6 ? 2 : w2 + 1)) estado.Feriados[0] += token;
  }
  if (regs.empty()) return;
  const std::string t0 = regs[0].size() >= 7 ? regs[0].substr(regs[0].size() - 7) : regs[0];
  long long anterior = banda(regs[0]);
  std::string classe;
  for (size_t k = 1; k < regs.size(); ++k) {
    const long long v = banda(regs[k]);
    if (v < 0 || anterior < 0) break;
    // The first two records' full fields give the starting direction, and an equal band keeps the
    // last letter: bands 31, 32, 32, 31 give A, A, B. The first record is only compared against
    // and enters neither list.
    if (classe.empty()) classe = t0 < regs[k].substr(regs[k].size() - 7) ? "A" : "B";
    if (v > anterior) classe = "A";
    else if (v < anterior) classe = "B";
    (classe == "A" ? estado.IbovA : estado.IbovB) += regs[k] + "_";
    anterior = v;
  }
  // A tail of 32 after a last band of 31 gives "32A"; a tail that does not read falls back to the
  // last band read. If the first record's band does not read, FaixaAtual stays as it was.
  if (const auto v = LeInteiro(cauda.substr(0, 2)); v && anterior >= 0) {
    if (*v > anterior) classe = "A";
    else if (*v < anterior) classe = "B";
    estado.FaixaAtual = std::to_string(*v) + classe;
  } else if (anterior >= 0) {
    estado.FaixaAtual = std::to_string(anterior) + classe;
  }
}

std::string HistoricoIBOVDeFechamentos(const std::vector<std::pair<std::string, double>>& fechamentos) {
  std::string t;
  auto campo = [](double fech) {
    const auto pontos = static_cast<long long>(std::llround(fech));
    // The thousands keep their last two digits, so a close of 132123 becomes 32 and 12300, written
    // "3212300", and LeHistoricoIBOV reads band 32 from it.
    return Digitos((pontos / 1000) % 100, 2) + Digitos(pontos % 1000 * 100, 5);
  };
  for (const auto& [amd, fech] : fechamentos) t += "@" + amd + "|" + campo(fech) + "_";
  if (!fechamentos.empty()) t += campo(fechamentos.back().second);
  return t;
}

}  // namespace qv
