#pragma once
// One robot in position, handed straight to a branch of the exit decision:
// the day's state, chart window 1's last two bars and the signal's values
// as a test sets them, and a program folder whose message folder exists.
#include <filesystem>

#include "dia_vx.h"
#include "robos/regras_saida_vx.h"
#include "support/pasta_temporaria.h"

namespace qv::teste {

struct PosicaoVX {
  PastaTemporaria pasta;
  DiaVX d{{2026, 12, 15, 12, 30, 0, 0}};
  SaidasRobosVX s;
  static constexpr int kLinha = 3;

  // Row 3, "VX1N16A0G900" (variant 1) on WIN, 2 contracts sold at 125400
  // at 10:00; the signal sold at 125400; WIN last 125420, IND 125450.
  PosicaoVX() {
    d.c.pastaPrograma = pasta.PastaPrograma();
    std::filesystem::create_directories(pasta.PastaPrograma() + "/Ordens/Mensagens");
    d.e.DataHoje = "15/12/2026";
    d.Robo(kLinha, "WIN", "2", "VX1N16A0G900");
    LinhaRoboVX& r = R();
    r.lStatus = "Ativo";
    r.tagStatus = "1";
    r.venda = {"5001", "4", "125400", "10:00:00", "2", "2"};
    r.HoraExecEntrada = "1000";
    r.DataEntrada = "15/12/2026";
    r.rSG = "Nenhum";
    r.rSGf = "Nenhum";
    r.rSL = "Nenhum";
    d.e.variantes[1].PrecoSinalV = "125400";
    d.e.win.cotacao = "125.420";
    d.e.ind.cotacao = "125.450";
  }
  LinhaRoboVX& R() { return d.e.robos[kLinha]; }
  VarianteVX& V() { return d.e.variantes[1]; }
  void Barras(const std::string& hhmm, const std::string& mi, const std::string& ma, const std::string& hhmmAnt,
              const std::string& miAnt, const std::string& maAnt) {
    d.grafico.ultima = {{"HoraMin", hhmm}, {"Mi", mi}, {"Ma", ma}};
    d.grafico.anterior = {{"HoraMin", hhmmAnt}, {"Mi", miAnt}, {"Ma", maAnt}};
  }
  PassoVX Passo() { return PassoVX{d.e, d.c, s, d.relogio.Agora()}; }
  DesfechoSaidaVX MeioDia() {
    PassoVX p = Passo();
    return MeioDiaVX(p, kLinha, {1, 1});
  }
  DesfechoSaidaVX Stops() {
    PassoVX p = Passo();
    return StopsSinalVX(p, kLinha, {1, 1});
  }
  // The names of the files asked for, from their folder on.
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> v;
    for (const ArquivoVX& a : s.arquivos) v.push_back(a.caminho.substr(a.caminho.find("/Ordens/") + 8));
    return v;
  }
  std::string Flag() { return d.config.Le("RoboGrafico", "TimerBloq", "3C#VX1N16A0G900-3@15/12/2026"); }
};

}  // namespace qv::teste
