/*
 * Turns the values and settings of the studies into the texts, box colours and marks of their
 * legend lines, without drawing anything. The functions work from their arguments and keep nothing
 * between calls, so a section can ask for a line, draw it and send its parts to the sheet
 * separately. Several results therefore hold the printed text beside a shorter label and a bare
 * value. An empty optional tells the caller that there is no line, or no value, to be had from the
 * input.
 */
#include "chart/legendas/legendas_estudos.h"

#include "indicadores/tabela_estudos.h"
#include "platform/numeros.h"
#include "platform/textos.h"

#include <cmath>
#include <string>

namespace qv {

namespace {

// A text shorter than the prefix compares unequal; substr from 0 cannot throw.
bool ComecaCom(std::string_view t, std::string_view s) { return t.substr(0, s.size()) == s; }

std::string F2(double x) { return FormataNumero(x, 2, true); }

// Round to 2 decimals, a half going to the even digit.
double Arredonda2Par(double x) { return std::nearbyint(x * 100) / 100; }

// "3-5-" -> "3 / 5 ": every "-" becomes " / ", then the last two characters go.
std::string ListaFiltro(std::string_view lista) {
  std::string v(lista);
  v = Substitui(v, "-", " / ");
  // Counts on the list ending in "-": without it the cut reaches the last item, and "3-5" would
  // give "3 /".
  v.resize(v.size() >= 2 ? v.size() - 2 : 0);
  return v;
}

}  // namespace

LinhaAnaliseAuto TextoAnaliseAutomatica(std::string_view ConfigAnal, int AAnal, bool Facil) {
  // Stays empty when there is no level to show, which below selects the plain title.
  std::string s;
  // Mid(ConfigAnal, 2, 3): characters 2 to 4.
  const bool semNivel = ConfigAnal.size() > 1 && ConfigAnal.substr(1, 3) == "000";
  // Widened before subtracting so that the lowest int cannot overflow; an AAnal of 5 gives level
  // 2.
  const long long nivel = static_cast<long long>(AAnal) - 3;
  if (!semNivel && nivel >= -32768) s = " - Nível A" + std::to_string(nivel);
  LinhaAnaliseAuto l;
  l.textoCaixa = "Auto Análise" + s;
  l.textoConfig = " Auto Análise" + s;
  if (s.empty())
    l.texto = "Auto Análise";
  else
    l.texto = std::string(Facil ? "Auto Análise - Nível A" : "Auto Análise - Nível B") + std::to_string(nivel);
  return l;
}

std::string TextoEncerramentoDayTrade(int hDayTrade) {
  if (hDayTrade == 0 || hDayTrade == 9999) return "na última barra do dia";
  // The leading zero serves times before ten: 930 becomes "0930", whose first two digits are the
  // hour "09". With four digits, 1730 becomes "01730" and the last four are kept.
  const std::string h = "0" + std::to_string(hDayTrade);
  const std::string hh = h.substr(h.size() >= 4 ? h.size() - 4 : 0).substr(0, 2);
  const std::string m = std::to_string(static_cast<long long>(hDayTrade) - 1);
  const std::string mm = m.substr(m.size() >= 2 ? m.size() - 2 : 0);
  return "às " + hh + ":" + mm;
}

// The text built so far doubles as the state: once it holds "Estratégia Ligada", each further
// restriction goes on a row of its own, indented by 35 spaces, and raises `extras`. Day and hour
// filters together give two rows and `extras` = 1, the number of bands the box needs beyond its
// first.
StatusEstrategia TextoStatusEstrategia(const FiltrosEstrategia& f) {
  static constexpr std::string_view kLigada = "Estratégia Ligada";
  const std::string kRecuo(35, ' ');
  StatusEstrategia s;
  struct Filtro {
    std::string_view lista, primeiro, continuacao;
  };
  // The order here is the order of the rows. Each filter has two wordings: one that opens the text
  // and one that continues it.
  const Filtro filtros[] = {
      {f.DiasFiltradas, "Estratégia Ligada - Excluindo Dias do Mês: ", "Excluindo Dias do Mês: "},
      {f.SemanasFiltradas, "Estratégia Ligada - Excluindo Dias da Semana: ", "Excluindo Dias da Semana: "},
      {f.HorasFiltradas, "Estratégia Ligada - Excluindo Horas: ", "Excluindo Horas: "},
      {f.HoraMinsFiltradas, "Estratégia Ligada - Excluindo Hora Min: ", "Excluindo Hora Min: "},
      {f.MinutosFiltradas, "Estratégia Ligada - Excluindo Minutos: ", "Excluindo Minutos: "},
  };
  for (const Filtro& fi : filtros) {
    if (fi.lista.empty()) continue;
    const std::string v = ListaFiltro(fi.lista);
    if (Contem(s.texto, kLigada)) {
      ++s.extras;
      s.texto += "\r\n" + kRecuo + std::string(fi.continuacao) + v;
    } else {
      s.texto = std::string(fi.primeiro) + v;
    }
    s.restrita = true;
  }
  if (f.booDayTrade) {
    const std::string t = TextoEncerramentoDayTrade(f.hDayTrade);
    if (Contem(s.texto, kLigada)) {
      ++s.extras;
      s.texto += "\r\n" + kRecuo + "Encerra Day-Trade " + t;
    } else {
      s.texto = "Estratégia Ligada - Encerra Day-Trade " + t;
    }
    s.restrita = true;
  }
  // Reached without any restriction: the bare status, with `restrita` left as it was created.
  if (!Contem(s.texto, kLigada)) s.texto = std::string(kLigada);
  return s;
}

// Reads the strategy's position from the last record of the operations text and values it against
// `ultimo`. Gives "FORA" when that record does not name the side asked for, and nothing when its
// price cannot be read as a number.
std::optional<PosicaoEstrategia> TextoPosicaoEstrategia(std::string_view textoOperacoes, bool vendido,
                                                        double ultimo) {
  std::string_view r;
  if (!textoOperacoes.empty()) {
    // The last character is dropped as the closing separator, so the search finds the one before
    // the last record: "a_b_" gives "b".
    std::string_view t = textoOperacoes.substr(0, textoOperacoes.size() - 1);
    const size_t u = t.rfind('_');
    r = u == std::string_view::npos ? t : t.substr(u + 1);
  }
  PosicaoEstrategia p;
  const std::string_view lado = vendido ? "Vend" : "Comp";
  // An empty operations text also ends here, as `r` is then empty.
  if (!Contem(r, lado)) {
    p.texto = "FORA";
    return p;
  }
  const size_t tr = r.rfind('-');
  const auto centesimos = LeNumero(tr == std::string_view::npos ? r : r.substr(tr + 1));
  if (!centesimos) return std::nullopt;
  // The record holds the price in hundredths: 1050 is 10.50.
  const double entrada = *centesimos / 100;
  // A sale gains when the price falls: sold at 10.50 with the last price at 10.20 gives 0.30.
  const double bruto = vendido ? entrada - ultimo : ultimo - entrada;
  p.resultado = Arredonda2Par(bruto);
  std::string q = " (+" + TextoNumero(p.resultado) + ")";
  // The plus is written for every result and taken back for a loss: "(+-0,3)" becomes "(-0,3)".
  q = Substitui(q, "+-", "-");
  p.texto = std::string(vendido ? "VENDIDO em " : "COMPRADO em ") + TextoNumero(Arredonda2Par(entrada)) + q;
  // Judged on the unrounded result, so a gain of 0.004 is green though it prints as zero; an exact
  // zero is red.
  p.caixa = bruto > 0 ? kCorLegVerdeVivo : kCorLegVermelho;
  return p;
}

// The index is the plain difference of two yyyymmdd numbers, not a count of days: 19010101 gives 0
// and 19010201 gives 100. Indices thus have gaps and reach 1991130, which sets the size of
// anything indexed by them.
std::optional<int> IndiceDia(int32_t diaAMD) {
  if (diaAMD < 19010101 || diaAMD > 21001231) return std::nullopt;
  return diaAMD - 19010101;
}

std::string TextoPosicaoFinal(std::string_view posicao, std::optional<double> acumuladoDia) {
  std::string t = "ESTRATÉGIA = " + std::string(posicao);
  if (acumuladoDia) {
    const double a = *acumuladoDia;
    std::string valor = FormataNumero(a, 2, true);
    // A negative total brings its own minus sign, and zero goes without a sign.
    t += " & Acum.Dia " + std::string(a > 0 ? "+" : "") + valor;
  }
  return t;
}

std::string TextoLimiteOperacoes(int operacoesDia, int OperDiaN) {
  return "Limite Nº de Operações = " + std::to_string(operacoesDia) + " de " + std::to_string(OperDiaN);
}

// ---------------------------------------------------------------------------

std::optional<LinhaDirez> TextoDirezAvara(std::string_view textoPainel, bool FiltraSI) {
  if (!Contem(textoPainel, NomeDoEstudo("DirezAvara"))) return std::nullopt;
  const size_t a = textoPainel.find('[');
  std::string par(a == std::string_view::npos ? textoPainel : textoPainel.substr(a + 1));
  // The tail must go before the underscores are replaced, or it would no longer match:
  // "8_2_0_0_]}" becomes "8_2", then "8, 2".
  par = Substitui(par, "_0_0_]}", "");
  par = Substitui(par, "_", ", ");
  LinhaDirez l;
  if (FiltraSI) {
    l.texto = "Direz Avara (" + par + ") com FILTRO QD2";
    l.caixa = kCorLegVerde;
    l.corTexto = kCorLegBranco;
  } else {
    l.texto = "Direz Avara (" + par + ")";
  }
  return l;
}

std::string TextoUltimoCandle(double maxima, double minima) {
  return "Max: " + F2(maxima) + " / Min: " + F2(minima);
}

std::string TextoResumoCabecalho(std::string_view simbolo, bool corrigido) {
  return "Resumo da evolução de " + std::string(simbolo) + (corrigido ? " (Corrigido)" : "");
}

std::string TextoResumoLinha(std::string_view dataRef, double fechRef, double fechUlt) {
  // A zero reference close has no change to show: the row keeps its date.
  if (fechRef == 0 || !std::isfinite(fechRef) || !std::isfinite(fechUlt)) return std::string(dataRef);
  // Change in percent of the reference close: from 10 to 10.5 gives "5,0%", shown with a plus. No
  // change also gets the plus.
  const std::string v = FormataNumero((fechUlt - fechRef) * 100 / fechRef, 1, true) + "%";
  const std::string marca = v.starts_with("-") ? "\u00A0\u00A0" : "\u00A0\u00A0+";
  return std::string(dataRef) + marca + v;
}

// With black ink (0) the box is pale, RGB(192, 255, 255); with any other ink it is black, so the
// text stands out.
Cor CorCaixaResumo(Cor zqBlack) { return zqBlack != 0 ? kCorLegPreto : 0xFFFFC0; }

// ---------------------------------------------------------------------------

std::optional<std::string> SimboloComparado(std::string_view Compara) {
  // Cut at the first "|"; a text that starts with it gives an empty symbol, which is not the same
  // as no result.
  const size_t b = Compara.find('|');
  if (b == std::string_view::npos) return std::nullopt;
  return std::string(Compara.substr(0, b));
}

std::string RotuloCanal(int PeriodoCanal) { return "Canais (" + std::to_string(PeriodoCanal) + ")"; }

std::string TextoCanal(int PeriodoCanal, std::string_view Canal) { return RotuloCanal(PeriodoCanal) + std::string(Canal); }

std::string ValorCanal(std::string_view Canal) {
  std::string v(Canal);
  // Removes the " - " separators that TextoCanal prints after the label, leaving the value alone.
  v = Substitui(v, " - ", "");
  return v;
}

std::string TextoSarCaixa(double AFs, double AFm) {
  return "Parabolico  S Passo: " + TextoNumero(AFs) + "  Max: " + TextoNumero(AFm);
}

std::string TextoSarParametros(double AFs, double AFm, int SarSuave) {
  std::string marca = std::to_string(SarSuave);
  // The mode is shown as a mark: 2 as "-", 1 as "S"; a digit with no replacement stays as it is.
  marca = Substitui(marca, "2", "-");
  marca = Substitui(marca, "1", "S");
  return "Parabolico " + marca + " Passo: " + TextoNumero(AFs) + "  Max: " + TextoNumero(AFm);
}

// Rounds the stop to the contract's price step, which applies only when the title holds "(BMF)"
// and the symbol starts with one of the four prefixes; everything else gets two decimals. A stop
// that is not finite leaves the label without a number.
std::string TextoSarStop(double SarAtual, std::string_view simbolo, std::string_view titulo) {
  std::string stop;
  const bool bmf = Contem(titulo, "(BMF)");
  if (!std::isfinite(SarAtual)) {
    stop = "";
  } else if (bmf && (ComecaCom(simbolo, "IND") || ComecaCom(simbolo, "WIN"))) {
    // Steps of 5 points: 118503 / 5 = 23700.6, rounded to 23701, gives 118505.
    stop = FormataNumero(std::round(SarAtual / 5) * 5, 0, true);
  } else if (bmf && (ComecaCom(simbolo, "DOL") || ComecaCom(simbolo, "WDO"))) {
    // Steps of half a point: 5123.3 doubled is 10246.6, rounded to 10247, gives 5123.5.
    stop = FormataNumero(std::round(2 * SarAtual) * 0.5, 1, true);
  } else {
    stop = F2(SarAtual);
  }
  return "Parabolico Stop:      " + stop;
}

std::string TextoHiLo(int HiLo, int HiLoRomp) {
  return std::string(NomeDoEstudo("HiLo")) + " (" + std::to_string(HiLo) + ", " + std::to_string(HiLoRomp) + ")";
}

// ---------------------------------------------------------------------------

std::array<LinhaPivot, 7> LinhasPivot(const std::array<double, 7>& v, double C) {
  // niveis: P, R1, R2, R3, S1, S2, S3.
  const double P = v[0], R1 = v[1], R2 = v[2], R3 = v[3], S1 = v[4], S2 = v[5], S3 = v[6];
  struct Def {
    const char* impresso;
    const char* rotulo;
    double nivel;
    Cor cor;
    bool marca;
  };
  // Rows run from the highest level to the lowest. Each range includes its lower level and
  // excludes the next one up, so with the levels in order at most one row is marked: with P = 10
  // and R1 = 11, a close of 10.5 marks "Pto Pivot". A close below S3 marks none.
  const Def defs[7] = {
      {"Pivot R3 ", "Pivot R3", R3, kCorLegCiano, C >= R3},
      {"Pivot R2 ", "Pivot R2", R2, kCorLegCiano, R2 <= C && C < R3},
      {"Pivot R1 ", "Pivot R1", R1, kCorLegCiano, R1 <= C && C < R2},
      {"Pto Pivot ", "Pto Pivot", P, kCorLegPreto, P <= C && C < R1},
      {"Pivot S1 ", "Pivot S1", S1, kCorLegMagenta, S1 <= C && C < P},
      {"Pivot S2 ", "Pivot S2", S2, kCorLegMagenta, S2 <= C && C < S1},
      {"Pivot S3 ", "Pivot S3", S3, kCorLegMagenta, S3 <= C && C < S2},
  };
  std::array<LinhaPivot, 7> linhas;
  for (int i = 0; i < 7; ++i) {
    LinhaPivot& l = linhas[i];
    // A level at or below zero is written as zero, while its mark was decided on the raw level.
    l.valor = F2(defs[i].nivel > 0 ? defs[i].nivel : 0);
    l.rotulo = defs[i].rotulo;
    l.cor = defs[i].cor;
    l.marcada = defs[i].marca;
    l.texto = std::string(defs[i].impresso) + l.valor + (l.marcada ? " *" : "");
  }
  return linhas;
}

std::string TextoCaixaPivot(double pivot) { return "Pto Pivot *" + F2(pivot); }

// ---------------------------------------------------------------------------

LinhasBollinger TextosBollinger(int BB, double U, double M, double L, double C) {
  LinhasBollinger b;
  const std::string cab = "Bollinger (" + std::to_string(BB) + ")";
  b.rotulo = cab;
  b.pedacos[0] = cab + " - BB1: " + F2(U) + " - ";
  b.pedacos[1] = "BB2: " + F2(M) + " ";
  b.pedacos[2] = "- BB3: " + F2(L);
  // Joined from the pieces, so the whole line and its separately coloured parts cannot differ.
  b.texto1 = b.pedacos[0] + b.pedacos[1] + b.pedacos[2];
  b.valor1 = "BB1: " + F2(U) + " - BB2: " + F2(M) + " - BB3: " + F2(L);
  // Flat closes (upper band = lower band) or a zero middle band leave %b or
  // the width without a value: the second line is not drawn.
  if (U != L && M != 0) {
    // With U = 12, M = 10, L = 8 and C = 11, %b is 3 / 4 = 0.75 and the width 4 / 10 = 0.4.
    const double pb = (C - L) / (U - L);
    const double largura = (U - L) / M;
    // A NaN band passes the comparisons above, since NaN differs from everything, and is stopped
    // here.
    if (std::isfinite(pb) && std::isfinite(largura)) {
      b.valor2 = "%b: " + FormataNumero(pb, 4, true) + " - Width: " + FormataNumero(largura, 4, true);
      b.texto2 = cab + " - " + *b.valor2;
    }
  }
  return b;
}

// ---------------------------------------------------------------------------

std::string NomeMedia(bool exponencial, int i) {
  return std::string(exponencial ? "Média Móvel Exponencial " : "Média Móvel Simples ") + std::to_string(i);
}

// `atraso` counts only when `ciclo` is set. The label leaves out cycle and value, and an envelope
// is put before both text and label but not the value: "Env. (3%) - MME 1 (9) - 12,50" keeps
// "12,50" as its value.
LinhaMedia TextoMedia(bool exponencial, int i, int periodo, int atraso, double valor, bool ciclo,
                      std::optional<int> envelope) {
  const std::string prefixo = std::string(exponencial ? "MME " : "MMS ") + std::to_string(i);
  LinhaMedia l;
  l.valor = F2(valor);
  const std::string p = std::to_string(periodo);
  l.texto = ciclo ? prefixo + " (" + p + ", Ciclo " + std::to_string(atraso) + ") - " + l.valor
                  : prefixo + " (" + p + ") - " + l.valor;
  l.rotulo = prefixo + " (" + p + ")";
  if (envelope) {
    const std::string env = "Env. (" + std::to_string(*envelope) + "%) - ";
    l.texto = env + l.texto;
    l.rotulo = env + l.rotulo;
  }
  return l;
}

// Splits the tag at its first "-": "20-R$1.234,50" gives period 20 and the value text
// "R$1.234,50". A period that is not a number means no line at all.
std::optional<LinhaMediaVolume> TextoMediaVolume(std::string_view tag) {
  const size_t t = tag.find('-');
  const std::string_view parte = tag.substr(0, t);
  const auto periodo = LeNumero(parte);
  if (!periodo) return std::nullopt;
  LinhaMediaVolume l;
  l.rotulo = "MM Volume (" + TextoNumero(*periodo) + ")";
  if (t == std::string_view::npos) {
    // No average computed yet: the period alone, no value and no alarm.
    l.texto = l.rotulo;
    return l;
  }
  l.valor = std::string(tag.substr(t + 1));
  l.texto = l.rotulo + " - " + l.valor;
  std::string numero = l.valor;
  numero = Substitui(numero, "R$", "");
  // Read without the currency sign; a value that is still not a number leaves the level empty,
  // while the line keeps its text.
  l.nivel = LeNumero(numero);
  return l;
}

// ---------------------------------------------------------------------------

std::string TextoTendencia(int LTend1, double LTend2, int LTend3) {
  return "Linha de Tendência (" + std::to_string(LTend1) + ", " + TextoNumero(LTend2) + ", " +
         std::to_string(LTend3) + ")";
}

std::string TextoToposFundos(int TopFund) { return "Topos e Fundos (" + std::to_string(TopFund) + ")"; }

std::array<Cor, 2> CoresToposFundos(Cor zqBlack) {
  // Black ink (0) takes the pale pair below, any other ink the strong one.
  if (zqBlack != 0) return {kCorLegAzul, kCorLegVermelho};
  return {0xFFFFC0, 0xC0C0FF};  // RGB(192, 255, 255), RGB(255, 192, 192)
}

}  // namespace qv
