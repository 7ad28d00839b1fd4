// The daily reset, and what a robot keeps of its day across a restart of
// the program: its day stamps and its sell order number, in the settings
// store beside the router's answers.
#include <vector>

#include "platform/relogio.h"
#include "robos/epilogo_vx.h"
#include "robos/motor_robos.h"
#include "robos/passo_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr std::string_view kAppDia = "VX.DiaRobos";

void DiaDoRobo(ConfigRobosVX& config, int i, const LinhaRoboVX& r) {
  const std::string s = std::to_string(i);
  config.Grava(kAppDia, s, "Nome", MaiusculasVX(r.lNome));
  config.Grava(kAppDia, s, "DataEntrada", r.DataEntrada);
  config.Grava(kAppDia, s, "DataSaida", r.DataSaida);
  config.Grava(kAppDia, s, "DataCancV", r.DataCancV);
  config.Grava(kAppDia, s, "HoraEntrada", TextoVX(r.HoraEntrada));
  config.Grava(kAppDia, s, "HoraExecEntrada", r.HoraExecEntrada);
  config.Grava(kAppDia, s, "NumV", r.venda.num);
  config.Grava(kAppDia, s, "DiaCompradoAntes", r.DiaCompradoAntes);
  config.Grava(kAppDia, s, "CompradoAntes", TextoVX(r.CompradoAntes));
  config.Grava(kAppDia, s, "PrecoCompradoAntes", TextoVX(r.PrecoCompradoAntes));
}

}  // namespace

void GuardaDiaRoboVX(ConfigRobosVX& config, int i, const LinhaRoboVX& r) { DiaDoRobo(config, i, r); }

void GuardaDiaRobosVX(const EstadoGerenciadorVX& e, ConfigRobosVX& config) {
  for (int i = 0; i < kRobosVX; ++i)
    if (e.robos[i].emUso) DiaDoRobo(config, i, e.robos[i]);
}

void RecuperaDiaRobosVX(EstadoGerenciadorVX& e, ConfigRobosVX& config, std::string_view dataHoje) {
  // The names the rows kept, in one read of the store: a layout of sixty
  // robots is opened in one click.
  std::vector<NomeLidoVX> nomes;
  std::vector<int> linhas;
  for (int i = 0; i < kRobosVX; ++i)
    if (e.robos[i].emUso) {
      nomes.push_back({std::string(kAppDia), std::to_string(i), "Nome"});
      linhas.push_back(i);
    }
  const std::vector<std::string> guardados = nomes.empty() ? std::vector<std::string>{} : config.LeLote(nomes);
  for (size_t n = 0; n < linhas.size() && n < guardados.size(); ++n) {
    const int i = linhas[n];
    LinhaRoboVX& r = e.robos[i];
    const std::string s = std::to_string(i);
    if (guardados[n] != MaiusculasVX(r.lNome)) continue;
    // Only today's stamps matter: an older one is voided by the new day anyway.
    const std::string entrada = config.Le(kAppDia, s, "DataEntrada");
    if (entrada == dataHoje) {
      r.DataEntrada = entrada;
      r.HoraEntrada = NumVX(config.Le(kAppDia, s, "HoraEntrada")).value_or(0);
      r.HoraExecEntrada = config.Le(kAppDia, s, "HoraExecEntrada");
      // A number is kept only once the router acknowledged today's order;
      // a robot whose entry failed today stays failed, and says so once.
      if (std::string num = config.Le(kAppDia, s, "NumV"); num == kRoboDesativadoVX) {
        r.venda.num = std::move(num);
        r.lStatus = "Erro.V";
      } else if (!num.empty()) {
        r.venda.num = std::move(num);
        r.vendaAceitaAntes = true;
      }
    }
    if (const std::string saida = config.Le(kAppDia, s, "DataSaida"); saida == dataHoje) r.DataSaida = saida;
    // What earlier buys of today's exit bought, so a restart buys it not again.
    if (const std::string dia = config.Le(kAppDia, s, "DiaCompradoAntes"); dia == dataHoje) {
      r.DiaCompradoAntes = dia;
      r.CompradoAntes = NumVX(config.Le(kAppDia, s, "CompradoAntes")).value_or(0);
      r.PrecoCompradoAntes = NumVX(config.Le(kAppDia, s, "PrecoCompradoAntes")).value_or(0);
    }
    if (const std::string canc = config.Le(kAppDia, s, "DataCancV"); canc == dataHoje) r.DataCancV = canc;
  }
}

namespace {

// The summaries and the money displays of the day that ended.
void LimpaResumos(EstadoGerenciadorVX& e) {
  e.win.lblContrato = "WIN";
  e.ind.lblContrato = "IND";
  for (ContratoVX* k : {&e.win, &e.ind}) {
    k->Qtde = k->Vend = k->Robos = "0";
    k->Cyborg = "...";
    k->Financ = "R$ -";
  }
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.lvxQt = v.lvxVend = v.lvxRobos = "0";
    v.lvxFinanc = "R$ -";
    v.lvxCyborg = "...";
  }
  for (ContratoVX* k : {&e.win, &e.ind}) {
    k->lQtde = "0";
    k->cotacao = "0";
    k->hora = "00:00:00";
  }
  e.lblMinRS = e.lblMaxRS = "0";
  e.escudoVisivel = false;
  e.lblEscudo = "0";
}

// The switch-on a remote zeroing put off, on the first reset of a later
// day. Never on the day of a zeroing: a second reset of that day (the
// stream's sell records changing date again) keeps it for the next day.
// As only a zeroing schedules one, and it schedules for a later day, this
// also keeps it to once a day.
void LigaAgendada(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas) {
  if (e.cmdON != kAgendadoVX) return;
  if (e.DiaZerado == DiaAMD(c.relogio.Agora())) return;
  e.cmdON = kLigarVX;
  e.tagTimer2 = "1";
  ClicaLigarVX(e, c, saidas);
  // A switch-on refused before it reached its question leaves the mark;
  // the user's own next click asks the question again.
  e.tagTimer2.clear();
}

}  // namespace

void ReinicioDiarioVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas) {
  e.DiaSinal.clear();
  c.config.Apaga("VX.TemOrdem");
  c.config.Apaga("oID", "TimerBloq");
  c.config.Apaga("RoboGrafico", "TimerBloq");
  LimpaResumos(e);
  saidas.escondeQuadros = true;
  e.EscudoMercado = 0;
  ReiniciaDinheiroDoDiaVX(e);
  for (LinhaRoboVX& r : e.robos) {
    r.HoraEntrada = 0;
    r.Altera12Feito = false;
    r.venda = DetalheOrdemVX{};
    r.HoraExecEntrada.clear();
    r.compra = DetalheOrdemVX{};
    r.vendaAceitaAntes = false;
  }
  e.ZeradoRemoto = false;
  e.PrecoZerado = "0";
  e.HoraZerado.clear();
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.PrecoSinalV.clear();
    v.PrecoSinalC.clear();
    v.MaxSinal.clear();
    v.MinSinal.clear();
    v.lblSinalVenda = v.lblSinalMax = v.lblSinalMin = v.lblSinalCompra = RotuloSinalVX{};
    v.SinalEncerrado = false;
  }
  for (LinhaRoboVX& r : e.robos)
    if (r.emUso) r.lStatus = "OFF";
  for (GrupoStopVX& g : e.grupos)
    if (g.configurado) g.l2Financ = "R$ -";
  LigaAgendada(e, c, saidas);
}

}  // namespace qv
