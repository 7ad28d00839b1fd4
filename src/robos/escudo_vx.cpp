// The money stage: the day's global result, its high and low on the money
// scale, and the stop shield that keeps a share of the day's best result.
#include "robos/comandos_vx.h"
#include "robos/epilogo_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr CorVX kVerdeClaroVX{0, 255, 0};

void ResultadoGlobal(EstadoGerenciadorVX& e) {
  const double t = e.TotalRobos;
  if (t < 0) {
    e.lblFinGlobal = DinheiroVX(t);
    e.corFinGlobal = kVermelhoVX;
  } else if (t == 0) {
    e.lblFinGlobal = "R$ -";
    e.corFinGlobal = kBrancoVX;
  } else {
    e.lblFinGlobal = "R$ +" + InteiroAgrupadoVX(t);
    e.corFinGlobal = kVerdeClaroVX;
  }
}

void MaximaMinima(EstadoGerenciadorVX& e) {
  const double t = e.TotalRobos;
  if (const auto m = NumVX(e.lblMaxRS); !m || *m < t) e.lblMaxRS = TextoVX(ArredondaParVX(t));
  if (const auto m = NumVX(e.lblMinRS); !m || *m > t) e.lblMinRS = TextoVX(ArredondaParVX(t));
}

// x(v) = (v - Min) x (R - L) / (Max - Min) + L; with no span the lines stay.
void Escala(EstadoGerenciadorVX& e) {
  const auto minimo = NumVX(e.lblMinRS), maximo = NumVX(e.lblMaxRS);
  if (!minimo || !maximo || *maximo == *minimo) return;
  auto x = [&](double v) { return (v - *minimo) * (e.lineMaxX1 - e.lineMinX1) / (*maximo - *minimo) + e.lineMinX1; };
  e.linePrecoX = x(e.TotalRobos);
  e.lineRedX2 = x(0);
  e.lineGreenX1 = e.lineRedX2;
}

std::string NivelEscudo(const EstadoGerenciadorVX& e) {
  const auto n = NumVX(e.lblEscudo);
  return n ? TextoVX(*n) : e.lblEscudo;
}

void LogEscudo(PassoVX& p, const std::string& nome, const std::string& texto) {
  GravaLogVX(p, nome + " - Varelux - " + CarimboLogVX(p.agora) + ".txt", texto, false);
}

// Armed once the day's best reached the activation gain; the level is the
// share of that best and so only rises within the day.
void Arma(PassoVX& p) {
  EstadoGerenciadorVX& e = p.e;
  const auto ativacao = NumVX(e.txtEscudo), maximo = NumVX(e.lblMaxRS);
  if (!ativacao || !maximo || *ativacao > *maximo) return;
  if (const auto pct = NumVX(EsquerdaVX(e.cboEscudo, 2))) e.lblEscudo = InteiroAgrupadoVX(*pct * *maximo / 100);
  if (!e.escudoVisivel)
    LogEscudo(p, "STOP ESCUDO ATIVADO",
              "STOP ESCUDO ATIVADO + R$ " + NivelEscudo(e) + "\r\nMax: R$ " + e.lblMaxRS + "\r\nEscudo: R$ " + e.txtEscudo +
                  "\r\nPreço (WIN): " + e.win.cotacao + "\r\nHora: " + DataGeralVX(p.agora));
  e.escudoVisivel = true;
}

void Dispara(PassoVX& p) {
  EstadoGerenciadorVX& e = p.e;
  e.EscudoMercado = e.chkEscudoM ? 1 : 0;
  const std::string nivel = NivelEscudo(e);
  for (const bool ind : {true, false}) {
    const ContratoVX& k = ind ? e.ind : e.win;
    if (k.Cyborg != "SAIR") continue;
    const std::string c = ind ? "IND" : "WIN";
    // The WIN file's name has no blank before "- Varelux", as ever.
    const std::string nome = "ESCUDO disparo " + c + " - R$ " + nivel + (ind ? " - Varelux - " : "- Varelux - ");
    GravaLogVX(p, nome + CarimboLogVX(p.agora) + ".txt",
               "ESCUDO disparo " + c + p.c.fluxo.UltSinalVX + " + R$ " + nivel + "\r\nMax: R$ " + e.lblMaxRS +
                   "\r\nQtde: " + k.lQtde + "\r\nPreço: " + k.cotacao + "\r\nHora: " + DataGeralVX(p.agora),
               false);
    SaidaContratoVX(p, ind);
  }
  for (LinhaRoboVX& r : e.robos)
    if (r.lStatus == "Pronto") r.lStatus = "Fora";
}

}  // namespace

void EstagioDinheiroVX(PassoVX& p) {
  EstadoGerenciadorVX& e = p.e;
  ResultadoGlobal(e);
  MaximaMinima(e);
  Escala(e);
  MostraPosicaoVX(e);
  if (!e.chkEscudo) return;
  Arma(p);
  const auto nivel = NumVX(e.lblEscudo);
  if (e.escudoVisivel && nivel && *nivel > e.TotalRobos) Dispara(p);
}

void ReiniciaDinheiroDoDiaVX(EstadoGerenciadorVX& e) {
  for (int k = 1; k <= 5; ++k) e.rplFinanc[k] = "0";
  e.linePrecoX = e.lineRedX2 = e.lineGreenX1 = 1920;
  e.lblFinGlobal = "R$ -";
  e.corFinGlobal = kBrancoVX;
  e.picPosFundo = {64, 64, 64};
  e.picPosLargura = 0;
  e.lblPos = "0 %";
}

}  // namespace qv
