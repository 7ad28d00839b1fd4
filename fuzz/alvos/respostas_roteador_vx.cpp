// The router's answers as the robot engine reads them: whatever the router
// writes (acknowledgement, number, status code, price, executed quantity),
// a robot that sent its entry ends in a status of the entry side, never
// counts more contracts than it ordered, and sends nothing again.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/relogio.h"
#include "robos/config_robos_vx.h"
#include "robos/motor_robos.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

extern const std::vector<std::string> kSementesFuzz = {
    "OK\n1001\n4\n12540000\n2\n10:00:00", "OK\n1001\n3\n12540000,5\n1\n", "OK\n\n9\n\n\n", "\n1001\n4\n1\n9\n",
    "OK\n1001\n4\nabc\n2,5\n", "OK\n1001\n3\n12540000\n99999999999999999999\n",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace qv;
  // Acknowledgement, order number, status code, price, executed quantity and time, in that order;
  // a field the input never reaches stays empty.
  std::vector<std::string> campos(6);
  size_t k = 0;
  // A sixth line break takes k to 6 and ends the loop, so campos[k] stays in range and later bytes
  // are ignored.
  for (size_t i = 0; i < tamanho && k < campos.size(); ++i) {
    if (dados[i] == '\n')
      ++k;
    else
      campos[k] += static_cast<char>(dados[i]);
  }
  const DataHora agora{2026, 12, 15, 10, 0, 0, 0};
  RelogioFixo relogio(agora);
  ConfigRobosMemoriaVX config;
  FluxoSinaisVX f;
  f.UltSinalVX = "Z26";
  config.Grava("Quorvex", "Feeder", "WINZ26", "W-12540000-10/12/2026 10:00:00");
  EstadoGerenciadorVX e;
  e.lblON = kVXLigado;
  e.cmdON = kDesligarVX;
  // A reference into e, so the checks below see what each pass did to the robot.
  LinhaRoboVX& r = e.robos[3];
  r.rPapel = "WIN";
  r.rQtde = "2";
  r.lNome = "VX1N16A0G900";
  r.lStatus = "Wait.V";
  r.DataEntrada = "15/12/2026";
  r.tagStatus = "1";
  NovoRoboVX(e, 3);
  // Set again so the passes start from a waiting entry whatever NovoRoboVX leaves here.
  r.lStatus = "Wait.V";
  const std::string nome = "VX1N16A0G900";
  // The price and quantity are filed under both the number and the status code, so "1001" and "4"
  // give the key GetExec, 1001, 4.
  config.Grava("EnvioOrdemRbt", GrupoOrdemVX(3, true, nome), DiaOrdemVX(3, "15/12/2026"), campos[0]);
  config.Grava("RoboGrafico", ChaveOrdemVX(3, true, nome, "15/12/2026"), "OK", campos[1]);
  config.Grava("GetExecStatus", campos[1], "Status", campos[2]);
  config.Grava("GetExec", campos[1], campos[2], campos[3]);
  config.Grava("GetExecQt", campos[1], campos[2], campos[4]);
  config.Grava("GetExecHr", campos[1], "Hora", campos[5]);
  ContextoRobosVX c{relogio, config, f};
  const std::set<std::string> entrada = {"Wait.V", "Book.V", "Parc.V", "Ativo", "Erro.V"};
  // The clock and the stored answers stay the same between passes, so a repeated reading must not
  // add contracts or send an order.
  for (int n = 0; n < 3; ++n) {
    SaidasRobosVX s;
    ProcessaRobosVX(e, c, s);
    if (s.avisaTemOrdem) std::abort();
    if (!entrada.count(r.lStatus)) std::abort();
    // The ceiling is the ordered rQtde of 2; text that gives no number is let through.
    const auto exec = NumVX(r.venda.exec);
    if (exec && *exec > 2) std::abort();
    if (LeStatusVX(campos[2]) == LeituraStatusVX::Rejeitada && r.lStatus != "Erro.V") std::abort();
  }
  for (const auto& [chave, valor] : config.Valores())
    if (std::get<0>(chave) == "VX.TEMORDEM") std::abort();
  return 0;
}
