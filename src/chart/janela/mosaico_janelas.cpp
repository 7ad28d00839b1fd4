/*
 * Computes window tilings in twips and carries them out. CalculaMosaico turns the monitor table
 * and a layout number into one rectangle for the calling window and a list of numbered cells.
 * PlanejaMosaico then decides for each cell whether a running window is asked to move or a new one
 * is started, and AbreGrafs performs both after placing the caller. The geometry and the plan
 * touch no window themselves, while menu indexes are translated to layout numbers by separate
 * helpers.
 */
#include "chart/janela/mosaico_janelas.h"

#include "app/instancias.h"
#include "chart/janela/janelas_abertura.h"
#include "common/conversoes.h"
#include "platform/relogio.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t Redondo(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

RetanguloTwips Arredonda(const RetanguloJanela& r) {
  return RetanguloTwips{Redondo(r.Top), Redondo(r.Left), Redondo(r.Height), Redondo(r.Width)};
}

RetanguloJanela DoMonitor(const TabelaMonitores& t, int k) {
  return RetanguloJanela{double(t.MonLeft[k]), double(t.MonTop[k]), double(t.MonWidth[k]),
                         double(t.MonHeight[k])};
}

}  // namespace

Mosaico CalculaMosaico(const TabelaMonitores& t, int num, bool vertical) {
  Mosaico m;
  m.num = num;
  // Keeps the count within the table's entries, which are numbered from 1; a count of 0 is treated
  // as one monitor.
  const int monitores = std::clamp<int>(t.Monitores, 1, kMonitoresNaTabela);

  if (num == 99) {
    // A work area 28800 wide and 16200 high gives 4 rows and 5 columns: 20 cells of 5760 by 4050.
    const int linhas = ArredondaParaBaixo(t.MMHeight / 4000).value_or(0);
    const int colunas = ArredondaParaBaixo(t.MMWidth / 5000).value_or(0);
    if (linhas <= 0 || colunas <= 0) {
      num = 0;  // not one cell fits: the window takes the desktop instead
    } else {
      m.num = linhas * colunas;
      const double altura = std::nearbyint(t.MMHeight / linhas);
      const double largura = std::nearbyint(t.MMWidth / colunas);
      m.chamadora = RetanguloJanela{0, 0, largura, altura};
      // The grid starts at the desktop origin and fills monitor 1 only.
      for (int c = 2; c <= m.num; ++c) {
        // Columns fill first: with 2 rows, cell 4 has column 3 / 2 = 1 and row 3 % 2 = 1, counted
        // from 0.
        const int coluna = (c - 1) / linhas, linha = (c - 1) % linhas;
        m.celulas.push_back({c, Arredonda({coluna * largura, linha * altura, largura, altura})});
      }
      return m;
    }
  }
  if (num == 0) {
    m.num = 0;
    m.chamadora = RetanguloJanela{0, 0, double(t.ExtensaoLargura), double(t.ExtensaoAltura)};
    return m;
  }
  // Window n goes to monitor n and the caller to monitor 1; MeuMonitor plays no part here.
  if (num == -1) {
    m.chamadora = DoMonitor(t, 1);
    for (int n = 2; n <= monitores; ++n) m.celulas.push_back({n, Arredonda(DoMonitor(t, n))});
    return m;
  }

  int colunas = 0, linhas = 0;
  switch (num) {
    case 2: colunas = vertical ? 2 : 1; linhas = vertical ? 1 : 2; break;
    case 4: colunas = 2; linhas = 2; break;
    case 6: colunas = 3; linhas = 2; break;
    // An unknown layout leaves the caller unplaced and the cell list empty.
    default: return m;
  }
  int primeiro = 1, ultimo = monitores;
  if (t.MeuMonitor != 0) {
    if (t.MeuMonitor < 1 || t.MeuMonitor > monitores) return m;
    primeiro = ultimo = t.MeuMonitor;
  }
  for (int mon = primeiro; mon <= ultimo; ++mon) {
    const RetanguloJanela r = DoMonitor(t, mon);
    for (int c = 1; c <= num; ++c) {
      const int coluna = (c - 1) / linhas, linha = (c - 1) % linhas;
      const RetanguloJanela celula{r.Left + coluna * r.Width / colunas, r.Top + linha * r.Height / linhas,
                                   r.Width / colunas, r.Height / linhas};
      // The caller's cell stays out of the list and unrounded, so the list starts at the second
      // cell.
      if (mon == primeiro && c == 1) {
        m.chamadora = celula;
        continue;
      }
      // With four cells on every monitor, cell 3 of monitor 2 is window (2 - 1) * 4 + 3 = 7; with
      // one chosen monitor it is window 3.
      const int janela = primeiro == ultimo ? c : (mon - 1) * num + c;
      m.celulas.push_back({janela, Arredonda(celula)});
    }
  }
  return m;
}

std::vector<PassoMosaico> PlanejaMosaico(const std::vector<CelulaMosaico>& celulas, int numJanela,
                                         const std::function<bool(int)>& roda) {
  std::vector<PassoMosaico> passos;
  passos.reserve(celulas.size());
  for (const CelulaMosaico& c : celulas) {
    // If window 3 gives the command it takes the first cell, so cell 3 is asked of window 1 and
    // the two swap places.
    if (roda(c.janela))
      passos.push_back({AcaoMosaico::PedeLugar, c.janela == numJanela ? 1 : c.janela, c.retangulo});
    else
      passos.push_back({AcaoMosaico::AbreJanela, c.janela, c.retangulo});
  }
  return passos;
}

bool SeisGraficosCabem(const TabelaMonitores& tabela, double larguraTelaPrimaria) {
  if (tabela.MeuMonitor <= 0) return larguraTelaPrimaria >= 15000;
  return MeuMonWidth(tabela, tabela.MeuMonitor - 1) >= 15000;
}

std::optional<int> DisposicaoDoIndice(int Index) {
  switch (Index) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 6;
    case 3: return 0;
    case 4: return -1;
    case 99: return 99;
    default: return std::nullopt;
  }
}

// The result feeds DisposicaoDoIndice: 3 leads to layout 0, 99 to layout 99 and 4 to layout -1.
int IndiceDaAreaEstendida(int Index, std::string_view legendaItem) {
  if (Index == 0) return 3;
  return legendaItem == kLegendaMaximoNoMonitor ? 99 : 4;
}

std::string AvisoMonitoresDetectados(int monitores) {
  return "Foram detectados " + std::to_string(monitores) +
         " monitores.\n\nClique novamente neste menu para\nescolher as opções que deseja.";
}

Mosaico AbreGrafs(const Relogio& relogio, const GraficosDoProcesso& graficos, const TabelaMonitores& tabela, int& Num, bool Vertical, int numJanela,
                  const std::function<void(const RetanguloJanela&)>& colocaChamadora) {
  Mosaico m = CalculaMosaico(tabela, Num, Vertical);
  Num = m.num;
  if (m.chamadora && colocaChamadora) colocaChamadora(*m.chamadora);
  // The plan is complete before the loop starts, so every check for a running window happens
  // before the first new one is opened.
  for (const PassoMosaico& p : PlanejaMosaico(m.celulas, numJanela, [](int n) { return JanelaViva(n); })) {
    if (p.acao == AcaoMosaico::PedeLugar)
      GravaPedidoLugar(p.janela, p.retangulo);
    else
      AbreNovaJanela(relogio, graficos, p.janela, p.retangulo.topo, p.retangulo.esquerda, p.retangulo.altura,
                     p.retangulo.largura, true);
  }
  return m;
}

}  // namespace qv
