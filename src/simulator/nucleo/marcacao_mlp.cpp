/*
 * Works out which rows of a statistics table get ticked, and keeps each table's ticks as one
 * string of texts between dots. The plain commands read a table's rows and build a list from them.
 * The mean and recurring-loss commands instead edit the caller's lists in place, pass them to the
 * run callback and read the tables it fills, so each result depends on what the lists hold at the
 * moment of the call. The auto-test chains recurring-loss passes, each starting from the tables of
 * the run before it.
 */
#include "simulator/nucleo/marcacao_mlp.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/numeros.h"

namespace qv {

namespace {

// The recurring-loss grid's bounds: group tails 0 to 9999, reference keys
// (years, months) 0 to 2199; a figure outside is not kept and a test that
// would read outside fails its row.
constexpr long long kMaxCauda = 9999, kMaxChave = 2199;

// The cast drops the fraction toward zero: a value of 3.7 gives 3.
std::optional<long long> Inteiro(const std::string& texto) {
  const std::optional<double> v = LeNumero(texto);
  if (!v) return std::nullopt;
  return static_cast<long long>(*v);
}

// A group's place in the grid: its text as a number, written plainly, the
// last four characters of that ("0930" gives 930).
std::optional<long long> Cauda(const std::string& texto) {
  const std::optional<double> v = LeNumero(texto);
  if (!v) return std::nullopt;
  std::string plano = TextoNumero(*v);
  // A value of 112024 keeps "2024", so numbers that share their last four digits share a place in
  // the grid.
  if (plano.size() > 4) plano = plano.substr(plano.size() - 4);
  const std::optional<long long> c = LeInteiro(plano);
  if (!c || *c < 0 || *c > kMaxCauda) return std::nullopt;
  return c;
}

// `coluna` counts from 0 at the table's second column: 1 is the trade count, 2 the mean. `ok`
// tells a real 0 from a cell that is missing or not a number, which also returns 0.
double Celula(const LinhaTabelaMLP& l, size_t coluna, bool& ok) {
  ok = false;
  if (coluna >= l.celulas.size()) return 0;
  const std::optional<double> v = LeNumero(l.celulas[coluna]);
  ok = v.has_value();
  return v.value_or(0);
}

// A null `fora` leaves no row out.
std::string TodosMenos(const TabelaEstatMLP& t, const std::string* fora) {
  std::string lista;
  for (const LinhaTabelaMLP& l : t.linhas)
    if (!fora || l.texto != *fora) AcrescentaNaListaMLP(lista, l.texto);
  return lista;
}

}  // namespace

bool RecusaMarcaMLP(int tabela) { return tabela == kTabNBarras || tabela == kTabAcuNOperDia; }
bool EhFiltroMLP(int tabela) { return tabela >= 0 && tabela < kNumTabelasMLP && tabela != kTabAjuste; }

bool NaListaMLP(const std::string& lista, const std::string& texto) {
  // The dots on both sides keep a short text from matching inside a longer one: "1" is not found
  // in ".12.".
  return lista.find("." + texto + ".") != std::string::npos;
}

void AcrescentaNaListaMLP(std::string& lista, const std::string& texto) {
  if (!NaListaMLP(lista, texto)) lista += "." + texto + ".";
}

void TiraDaListaMLP(std::string& lista, const std::string& texto) {
  const std::string s = "." + texto + ".";
  for (size_t p; (p = lista.find(s)) != std::string::npos;) lista.erase(p, s.size());
}

std::string MarcaTodosMLP(const TabelaEstatMLP& t) { return TodosMenos(t, nullptr); }

void MarcaTodosMenosMLP(int alvo, const std::string& fora, const TabelasMLP& tabelas, ListasMLP& listas) {
  // `alvo` indexes both arrays unchecked, so it must be a valid table index.
  listas[static_cast<size_t>(alvo)] = TodosMenos(tabelas[static_cast<size_t>(alvo)], &fora);
  const int par = alvo == kTabIbovA ? kTabIbovB : alvo == kTabIbovB ? kTabIbovA : -1;
  if (par >= 0) listas[static_cast<size_t>(par)] = MarcaTodosMLP(tabelas[static_cast<size_t>(par)]);
}

std::string InverteMLP(const TabelaEstatMLP& t, const std::string& antiga) {
  std::string lista;
  for (const LinhaTabelaMLP& l : t.linhas)
    if (!NaListaMLP(antiga, l.texto)) AcrescentaNaListaMLP(lista, l.texto);
  return lista;
}

std::string MarcaMesesMLP(const TabelaEstatMLP& meses, bool pares) {
  std::string lista;
  for (const LinhaTabelaMLP& l : meses.linhas) {
    const std::optional<long long> n = Inteiro(l.texto);
    // A row whose text is not a number falls in neither half.
    if (n && ((*n % 2 == 0) == pares)) AcrescentaNaListaMLP(lista, l.texto);
  }
  return lista;
}

void MarcaMediaAbaixoMLP(int alvo, double corte, ListasMLP& listas, const RodaListasMLP& roda) {
  const size_t a = static_cast<size_t>(alvo);
  listas[a].clear();
  const TabelaEstatMLP t = roda(listas)[a];
  for (const LinhaTabelaMLP& l : t.linhas) {
    bool okMedia = false, okTrades = false;
    const double media = Celula(l, 2, okMedia);
    const double trades = Celula(l, 1, okTrades);
    // With a cut of 5, a mean of 4.99 over 3 trades is ticked and a mean of exactly 5 is not.
    if (okMedia && okTrades && media < corte && trades > 0) AcrescentaNaListaMLP(listas[a], l.texto);
  }
  roda(listas);
}

void FiltraRecorrentesMLP(int alvo, int referencia, double corte, const TabelasMLP& atuais, ListasMLP& listas,
                          const RodaListasMLP& roda) {
  // The reference's rows are copied because `atuais` may be the very tables that `roda`
  // overwrites, as in the auto-test; walking them directly would break at the first run.
  const size_t a = static_cast<size_t>(alvo), r = static_cast<size_t>(referencia);
  // The walk goes over the reference's rows as they stand now.
  const std::vector<LinhaTabelaMLP> referencias = atuais[r].linhas;
  listas[a].clear();
  listas[r].clear();
  long long lo = 9999, hi = 0;
  std::map<std::pair<long long, long long>, double> grade;
  TabelaEstatMLP ultima = atuais[a];
  for (const LinhaTabelaMLP& ref : referencias) {
    if (ref.texto == "Total") continue;
    // Only this row's group is kept.
    for (const LinhaTabelaMLP& l : referencias) AcrescentaNaListaMLP(listas[r], l.texto);
    TiraDaListaMLP(listas[r], ref.texto);
    const std::optional<long long> k = Inteiro(ref.texto);
    // The bounds start crossed, so the first numeric key sets both: 2021 alone gives 2021 to 2021.
    if (k) lo = std::min(lo, *k), hi = std::max(hi, *k);
    ultima = roda(listas)[a];
    // A key outside the grid stores no figure but has already widened the bounds, which makes the
    // test below fail.
    if (k && *k >= 0 && *k <= kMaxChave)
      for (const LinhaTabelaMLP& l : ultima.linhas) {
        bool ok = false;
        const double media = Celula(l, 2, ok);
        if (const std::optional<long long> c = Cauda(l.texto); c && ok) grade[{*c, *k}] = media;
      }
    listas[r].clear();
  }
  listas[a].clear();
  listas[r].clear();
  // Candidates are the rows listed by the last run of the walk.
  for (const LinhaTabelaMLP& l : ultima.linhas) {
    const std::optional<long long> c = Cauda(l.texto);
    if (!c) continue;
    bool perde = true;
    // Gaps between reference keys are tested too. With keys 2021 and 2023, means -2 and -1 and a
    // cut of 0, the absent 2022 reads 0 and the row is ticked; with a cut of -1 that same 0 fails
    // it.
    for (long long k = lo; k <= hi && perde; ++k) {
      if (k < 0 || k > kMaxChave) {
        perde = false;
        break;
      }
      const auto p = grade.find({*c, k});
      perde = (p == grade.end() ? 0.0 : p->second) <= corte;
    }
    if (perde) AcrescentaNaListaMLP(listas[a], l.texto);
  }
  roda(listas);
}

void AutoTesteFiltrosMLP(double corte, const TabelasMLP& atuais, ListasMLP& listas, const RodaListasMLP& roda) {
  // Holds the latest run's tables, so that each pass walks the reference rows left by the pass
  // before it; both callbacks refresh it on every run.
  TabelasMLP vistas = atuais;
  for (int t : {kTabSemana, kTabDia, kTabHora, kTabHoraMin, kTabMinuto}) {
    FiltraRecorrentesMLP(t, kTabMes, corte, vistas, listas, [&](const ListasMLP& l) -> const TabelasMLP& {
      vistas = roda(l);
      return vistas;
    });
    FiltraRecorrentesMLP(t, kTabAno, corte, vistas, listas, [&](const ListasMLP& l) -> const TabelasMLP& {
      vistas = roda(l);
      return vistas;
    });
  }
}

std::string TextoExportaTabelaMLP(const TabelaEstatMLP& t) {
  const auto linha = [](const std::string& a, const std::vector<std::string>& resto, size_t desde) {
    std::string s = a;
    for (size_t c = desde; c < desde + 3; ++c) s += ";" + (c < resto.size() ? resto[c] : std::string());
    return s + "\r\n";
  };
  // Headers start at 1 and cells at 0 because a row's first column is kept apart in `texto`.
  // Missing cells become empty fields, so each line has three separators.
  std::string texto = linha(t.cabecalhos.empty() ? std::string() : t.cabecalhos[0], t.cabecalhos, 1);
  for (const LinhaTabelaMLP& l : t.linhas) texto += linha(l.texto, l.celulas, 0);
  return texto;
}

double CorteDigitadoMLP(const std::string& texto) { return LeNumero(texto).value_or(0); }

}  // namespace qv
