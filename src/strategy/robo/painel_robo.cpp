/*
 * Prints the robot panel from top-level state on each call, keeping nothing between paints. The
 * order is fixed: watermark, robot block, symbol, rental block. Each block sets the font before it
 * measures or places text, because positions come from the current font's size, and the pen and
 * font carry over from one line to the next. Impressor moves the pen down line by line, and
 * LegendaTarefas rewrites the task-bar caption from the chart's title.
 */
#include "strategy/robo/painel_robo.h"

#include <cmath>
#include <string>

#include "chart/carga/titulo_grafico.h"
#include "chart/pintura/contexto_pintura.h"
#include "strategy/acoes_sinal.h"
#include "strategy/robo/linhas_robo.h"
#include "strategy/definicao_janela.h"

namespace qv {

namespace {

// Red sits in the low byte and blue in the third: Rgb(255, 128, 0) is 0x0080FF.
constexpr Cor Rgb(int r, int g, int b) { return static_cast<Cor>(r | (g << 8) | (b << 16)); }

// The pane's printing: every text a whole line, the pen then one line of
// the current font lower and back at the pane's left edge.
struct Impressor {
  Canvas& P;
  void Linha(std::string_view texto) {
    // The height is read before printing, so the step to the next line does not depend on where
    // Imprime leaves the pen. Measuring the fixed sample "Ág" gives all lines of one font the same
    // spacing, whatever letters they hold.
    const double y = P.PontoAtualY();
    P.Imprime(texto);
    P.DefinePontoAtualX(P.EscalaEsquerda());
    P.DefinePontoAtualY(y + P.AlturaTexto("Ág"));
  }
  void Em(double x, double y) {
    P.DefinePontoAtualX(x);
    P.DefinePontoAtualY(y);
  }
  void Fonte(double pontos, bool negrito) {
    P.DefineTamanhoFonte(pontos);
    P.DefineNegrito(negrito);
  }
};

// Window number, marker, name, " - " and the title up to " - Quorvex"; the
// caption stays as it was when the title has no " - Quorvex".
void LegendaTarefas(ContextoPintura& c, std::string_view marca, const std::string& nome) {
  // In window 3, with the marker " - ", the name "X" and a title that starts "ABCD - Quorvex", the
  // caption becomes "3 - X - ABCD".
  const std::string& titulo = c.j.grafico.valores.titulo;
  const size_t p = titulo.find(" - Quorvex");
  if (p == std::string::npos) return;
  c.j.grafico.legendaBarra =
      std::to_string(c.j.grafico.valores.janela) + std::string(marca) + nome + " - " + titulo.substr(0, p);
}

}  // namespace

void DesenhaPainelRobo(ContextoPintura& c, const EstadoAluguel& a) {
  Canvas& P = c.P;
  Impressor imp{P};
  const bool escuro = c.zqBlack() != 0;
  const bool largo = P.LarguraTwips() > kLarguraTitulosGrandes;
  const TamanhosTitulosRobo& titulos = largo ? kTitulosRoboLargos : kTitulosRoboEstreitos;
  const double titulo = titulos.marcaDagua;
  const Cor marcaDagua = escuro ? Rgb(33, 36, 33) : Rgb(224, 224, 224);
  const Cor painel = escuro ? Rgb(128, 64, 0) : Rgb(255, 192, 128);
  const DefinicaoEstrategia& d = DefinicaoDe(c.j);
  const ValoresRobo& r = d.robo;

  P.DefineNomeFonte(kFonteTitulosRobo);
  imp.Fonte(titulo, true);
  {
    // Measured only after the title font is set. A text 40 wide starts at 30, which centres it on
    // the pane's width of 100.
    const double w = std::fabs(P.LarguraTexto(kMarcaDagua));
    const double h = std::fabs(P.AlturaTexto(kMarcaDagua));
    imp.Em((100 - w) / 2, 10 + h);
    P.DefineCorCaneta(marcaDagua);
    imp.Linha(kMarcaDagua);
  }

  if (d.RbtOK && !d.RbtNome.empty()) {
    // The title font is still in force here, so the offset follows the large size, and the robot's
    // name prints large before the size drops to 8.25.
    imp.Em(0, 35 + std::fabs(P.AlturaTexto(d.RbtNome)));
    P.DefineCorCaneta(painel);
    // Shared by both branches; it prints in the font and colour in force at the call, so these
    // lines are bold for a ZQOP robot and regular otherwise.
    const auto regras = [&] {
      imp.Linha(LinhaDisparo(d));
      for (const std::string& l : LinhasStop(d)) imp.Linha(l);
    };
    if (d.RbtZQOP) {
      LegendaTarefas(c, " (ZQOP) - ", d.RbtNome);
      imp.Linha("Robô Vinculado à Tela ZQOP");
      imp.Linha("Auto: " + d.RbtNome);
      imp.Fonte(8.25, true);
      if (c.j.config.Le("ZQOP-Robot", std::to_string(c.j.grafico.valores.janela), "Bloq") == "1") {
        P.DefineCorCaneta(Rgb(255, 0, 0));
        imp.Linha("ROBÔ BLOQUEADO ATÉ CLICAR EM \"VER NO GRÁFICO\"");
        // Without this the trigger and stop lines that follow would come out red too.
        P.DefineCorCaneta(painel);
      }
      regras();
    } else {
      LegendaTarefas(c, " - ", d.RbtNome);
      imp.Linha((r.RbtAuto ? "Auto: " : "Semi-Auto: ") + d.RbtNome);
      imp.Fonte(8.25, false);
      imp.Linha(LinhaAtivo(r));
      regras();
      imp.Linha("Qtde: " + r.RbtQtde);
      if (auto tipo = LinhaTipoOrdem(r)) imp.Linha(*tipo);
      imp.Linha(LinhaGerenciamento(r));
      imp.Linha(LinhaAutomacao(r));
    }
  }

  // The robot block may have left its own colour and weight behind, or not have run at all; this
  // puts both cases in the same state.
  imp.Fonte(8.25, false);
  P.DefineCorCaneta(c.zqBlack());
  {
    const auto& v = c.j.grafico.valores;
    const std::string t = c.j.grafico.tagTicker + " (" + CodigoPeriodo(v.periodo, v.intervalo) + ")";
    P.DefineNomeFonte(kFonteTitulosRobo);
    imp.Fonte(titulos.simbolo, true);
    const double w = std::fabs(P.LarguraTexto(t));
    const double h = std::fabs(P.AlturaTexto(t));
    imp.Em((100 - w) / 2, 50 + h);
    P.DefineCorCaneta(marcaDagua);
    imp.Linha(t);
  }
  imp.Fonte(8.25, false);
  P.DefineCorCaneta(c.zqBlack());

  if (a.AluguelAtivo && !a.AluguelCodigo.empty()) {
    const Cor aluguel = escuro ? Rgb(255, 255, 0) : Rgb(255, 128, 0);
    P.DefineNomeFonte(kFonteTitulosRobo);
    // With a robot on as well, this replaces the caption the robot block wrote, so the rental's
    // code is the one that stays.
    LegendaTarefas(c, " (AL) - ", a.AluguelCodigo);
    imp.Fonte(titulo, true);
    imp.Em(15, 85);
    P.DefineCorCaneta(aluguel);
    const auto linha = [&](const std::string& texto) {
      // Impressor::Linha returns the pen to the pane's left edge, so the indent of 15 has to be
      // set again for each line.
      P.DefinePontoAtualX(15);
      imp.Linha(texto);
    };
    linha("ALUGAR ROBÔ: ATIVO");
    linha("Nome: " + a.AluguelCodigo);
    // Changes the size alone; the bold set at the head of the block lasts until the closing reset.
    P.DefineTamanhoFonte(12);
    linha("Código: " + CodigoMascarado(a.AlugaCod));
    linha("Ativado em: " + a.AluguelDesde);
    P.DefineTamanhoFonte(8.25);
    linha(LinhaDisparo(d));
    for (const std::string& l : LinhasStop(d)) linha(l);
    imp.Fonte(8.25, false);
    P.DefineCorCaneta(c.zqBlack());
  }
}

std::vector<Fonte> FontesPainelRobo() {
  std::vector<Fonte> fontes;
  const auto poe = [&](double pontos, bool negrito) {
    Fonte f;
    f.nome = std::string(kFonteTitulosRobo);
    f.tamanho = pontos;
    f.negrito = negrito;
    fontes.push_back(f);
  };
  // The sizes come from the same constants the panel prints with, so a change there reaches the
  // warm-up too. The list is 36, 48, 18 and 24 points in bold, then 8.25 regular.
  for (const TamanhosTitulosRobo& t : {kTitulosRoboLargos, kTitulosRoboEstreitos}) {
    poe(t.marcaDagua, true);
    poe(t.simbolo, true);
  }
  poe(8.25, false);
  return fontes;
}

}  // namespace qv
