/*
 * Builds the strategy text in two stages: ListaBruta turns one side's labels into study names with
 * raw parameters, and Limpa brings the mixed notations to one form. DescreveEstrategia does this
 * for both sides and adds the stops, or the chart heading with the rental or robot block.
 * FontesDaJanela gathers the values beforehand, so the text functions never touch the window.
 * RotulosEstudos writes the label format that ListaBruta takes apart, and the two must change
 * together.
 */
#include "strategy/descricao_estrategia.h"

#include "chart/carga/titulo_grafico.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_tendencia.h"
#include "indicadores/tabela_estudos.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "strategy/acoes_sinal.h"
#include "strategy/robo/linhas_robo.h"
#include "strategy/definicao_janela.h"

namespace qv {
namespace {

// The clean-up below reads every comma as a parameter separator. A decimal
// comma of a value (the SAR's 0,02, a pane study's 1,5) travels as this
// mark through it and becomes a comma again at the end, so decimals pass
// whole.
constexpr char kVirgulaDecimal = '\x01';

// Must run on a value before it is joined to a list, while its commas are still known to be
// decimal ones.
std::string Protegido(std::string_view texto) {
  std::string t(texto);
  for (char& c : t)
    if (c == ',') c = kVirgulaDecimal;
  return t;
}

// Without the mark, SAR factors 0,02 and 0,2 would join as "(0,02,0,2)", and Limpa would take the
// ",0," in the middle for a zero parameter and drop it.
std::string Numero(double x) { return Protegido(TextoNumero(x)); }

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// One side's list of studies from its labels, before the clean-up.
std::string ListaBruta(const FontesDescricao& f, std::string_view rotulos) {
  std::string b;
  const char* paineis[] = {"[1]", "[2]", "[3]"};
  for (size_t k = 0; k < 3; ++k)
    if (Contem(rotulos, paineis[k])) b += Protegido(f.estudoP2[k]) + " .m. ";
  // What follows "[P]" up to the end is the price pane's study name, so that label has to come
  // last. Without it the list ends in ".m. ", which Limpa cuts off.
  const size_t p = rotulos.find("[P]");
  if (p == std::string_view::npos) return b;
  std::string_view nome = rotulos.substr(p + 3);
  if (!nome.empty() && nome.front() == ' ') nome.remove_prefix(1);
  b += nome;
  if (Contem(rotulos, "Direz Avara") || Contem(rotulos, ": ")) {
    std::string t = f.estudoP2[3];
    if (Contem(t, NomeDoEstudo("DirezAvara")) || Contem(t, ": ")) {
      // Keeps only the parameters behind the bracket: "{[5_8_0_0_]}" becomes "5_8", then "5, 8",
      // and is added as "(5, 8)". A setting without a bracket gives "()".
      const size_t colchete = t.find('[');
      t = colchete == std::string::npos ? std::string() : t.substr(colchete + 1);
      t = Substitui(Substitui(Protegido(t), "_0_0_]}", ""), "_", ", ");
      b += "(" + t + ")";
    }
  }
  if (Contem(rotulos, NomeNaEstrategia("SAR"))) b += "(" + Numero(f.AFs) + "," + Numero(f.AFm) + ")";
  if (Contem(rotulos, NomeNaEstrategia("HiLo"))) b += "(" + std::to_string(f.HiLo) + ")";
  if (Contem(rotulos, NomeNaEstrategia("AgulhadasDidi")))
    b += "(" + std::to_string(f.mediasDidi[0]) + "," + std::to_string(f.mediasDidi[1]) + "," +
         std::to_string(f.mediasDidi[2]) + ")";
  if (Contem(rotulos, "Linha de Tendência"))
    b += "(" + std::to_string(f.LTend1) + ", " + Numero(f.LTend2) + ", " + std::to_string(f.LTend3) + ")";
  if (Contem(rotulos, "Topos e Fundos")) b += "(" + std::to_string(f.TopFund) + ")";
  return b;
}

// The parameter lists in parentheses, their trailing zeros and a list of a
// single zero gone, several pane studies joined by " .m. ".
std::string Limpa(std::string b) {
  // The pane settings' brackets and underscores become the form the later steps look for:
  // "{[14_0_0_0_]}" turns into "(14,0,0,0,)" and ends as "(14)".
  b = Substitui(b, "{[", "(");
  b = Substitui(b, "]}", ")");
  b = Substitui(b, "_", ",");
  b = Substitui(b, ",0,", ",");
  b = Substitui(b, ",)", ")");
  if (b.ends_with(".m. ")) b.erase(b.size() - 4);
  b = Substitui(b, ", ", ",");
  // Each pass takes off one zero at the end of a list, so "(9,0,0)" needs two to become "(9)".
  for (int i = 0; i < 4; ++i) b = Substitui(b, ",0)", ")");
  // Repeated because lists written with ", " only match once their blanks are gone.
  b = Substitui(b, ",0,", ",");
  // Comes after the passes above, which bring a list such as "(0,0)" down to "(0)".
  b = Substitui(b, "(0)", "");
  for (char& c : b)
    if (c == kVirgulaDecimal) c = ',';
  return b;
}

// Each stop line ends in its own "|", so no stop rules give an empty text and leave no blank line.
std::string Stops(const DefinicaoEstrategia& d) {
  std::string s;
  for (const std::string& l : LinhasStop(d)) s += l + "|";
  return s;
}

// Lines 4 to 10 of a robot that sends orders.
std::string LinhasRobo(const DefinicaoEstrategia& d) {
  const ValoresRobo& r = d.robo;
  std::string s = (r.RbtAuto ? "Auto: " : "Semi-Auto: ") + d.RbtNome + "|";
  s += LinhaAtivo(r) + "|";
  s += LinhaDisparo(d) + "|";
  s += Stops(d);
  s += "Qtde: " + r.RbtQtde + "|";
  if (const auto tipo = LinhaTipoOrdem(r)) s += *tipo + "|";
  s += LinhaGerenciamento(r) + "|";
  s += LinhaAutomacao(r) + "|";
  return s;
}

}  // namespace

std::string DescreveEstrategia(const FontesDescricao& f, bool curta) {
  const std::string brutaC = ListaBruta(f, f.d.EstudosComprados);
  // Tested on the raw text of the buy side alone; a strategy with only sell studies is not
  // described.
  if (brutaC.empty()) return {};
  const std::string B = Limpa(brutaC);
  const std::string S = Limpa(ListaBruta(f, f.d.EstudosVendidos));
  const DefinicaoEstrategia& d = f.d;
  if (curta) return "Comprados: " + B + "|" + "Vendidos: " + S + "|" + Stops(d);

  std::string t = "</b><!configs!>|<hr>|<b>Gráfico " + std::to_string(f.janela) + ":</b> " + f.simbolo + " (" +
                  f.codigoPeriodo + ") ";
  t += "||<b>Estudos na Estratégia:</b>|Comprados: " + B + "|Vendidos: " + S;
  // An active rental link takes the place of the robot block, whatever the robot's settings are.
  if (f.AluguelAtivo) {
    t += "||<b>Sinal Aluguel: <font color_green>ATIVO</font></b>|Nome: " + f.AluguelCodigo + "|Código: OK|";
  } else {
    t += "||<b>Robô: ";
    // ZQOP is tested first and wins over RbtOK. The order lines appear only for a robot that is on
    // and has a name.
    if (d.RbtZQOP)
      t += "<font color_blue>SIM via ZQOP</font></b>|";
    else if (!d.RbtOK || d.RbtNome.empty())
      t += "<font color_red>NÃO</font></b>|";
    else
      t += "<font color_green>SIM</font></b>|" + LinhasRobo(d);
  }
  t += "<hr>|";
  // The e-mail sender takes the text as one field: no plain blank in it.
  return Substitui(t, " ", "\xC2\xA0");
}

FontesDescricao FontesDaJanela(const JanelaPintura& j, const EstadoAluguel& aluguel) {
  FontesDescricao f;
  const auto& v = j.grafico.valores;
  f.janela = v.janela;
  f.simbolo = j.grafico.tagTicker;
  f.codigoPeriodo = CodigoPeriodo(v.periodo, v.intervalo);
  for (int k = 0; k < 4; ++k)
    f.estudoP2[static_cast<size_t>(k)] =
        j.config.Le("Quorvex", "P2(" + std::to_string(k) + ")", std::to_string(v.janela) + "-1");
  // Either pointer may be null; the values it would give then stay at their zero defaults.
  if (const EstadoEstudosTendencia* t = j.estudosTendencia) {
    f.AFs = t->sar.AFs;
    f.AFm = t->sar.AFm;
    f.HiLo = t->HiLo;
    // "MMS 1" checked: the simple averages, else the exponential ones.
    const auto& medias = j.menus.mnuMA[1] ? t->PMM : t->PMME;
    // The averages are counted from 1, so slot 0 is left out.
    f.mediasDidi = {medias[1], medias[2], medias[3]};
  }
  if (const DadosLegendasEstudos* l = j.legendasEstudos) {
    f.LTend1 = l->LTend1;
    f.LTend2 = l->LTend2;
    f.LTend3 = l->LTend3;
    f.TopFund = l->TopFund;
  }
  f.AluguelAtivo = aluguel.AluguelAtivo;
  f.AluguelCodigo = aluguel.AluguelCodigo;
  // Takes the record as last applied, not DefinicaoDaJanela with the readers' copies laid over it.
  f.d = DefinicaoDe(j);
  return f;
}

// Ticks {true, false, true, true} with "SAR" give "[1] [3] [P] SAR".
std::string RotulosEstudos(const std::array<bool, 4>& marcados, const std::string& estudoPreco) {
  std::string r;
  for (size_t k = 0; k < 3; ++k)
    if (marcados[k]) r += "[" + std::to_string(k + 1) + "] ";
  if (marcados[3]) r += "[P] " + estudoPreco;
  return r;
}

}  // namespace qv
