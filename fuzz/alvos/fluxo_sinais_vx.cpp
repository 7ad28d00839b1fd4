// The signal stream's reader (FazVX) and the robots that trade on it: any
// message leaves every series empty or a record "<price>@<14 digits>",
// element 5 the lowest-stamped of 1 to 4, and the tick after it sends only
// orders on the 5-point tick, at most one per robot.
#include "robos/fluxo_sinais_vx.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/relogio.h"
#include "robos/config_robos_vx.h"
#include "robos/motor_robos.h"

// Passes the text through FazVX, checks the series it leaves in f, then lets six robots trade on
// that same f for two ticks. The orders are judged at the end from what the ticks stored in config
// under VX.TEMORDEM.
extern const std::vector<std::string> kSementesFuzz = {
    "Z26#T1@V@125437@20261215093500#T2@C@125100@20261215110500",
    "Z26#T1@V@125432.5@20261215091200#T2@V@125.430,5@20261215091200#T3@V@1e9@20261215091200",
    "Z26#", "#T4@V@@20261215093500", "sem cerca", "",
};

namespace {

// An empty record passes. Otherwise exactly 14 digits must follow the first "@", so a second "@"
// fails; the price before it is not looked at.
bool RegistroValido(const std::string& r) {
  if (r.empty()) return true;
  const size_t a = r.find('@');
  if (a == std::string::npos || r.size() - a - 1 != 14) return false;
  for (size_t i = a + 1; i < r.size(); ++i)
    if (r[i] < '0' || r[i] > '9') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace qv;
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const DataHora agora{2026, 12, 15, 10, 0, 0, 0};
  FluxoSinaisVX f;
  FazVX(texto, agora, f);
  for (const auto* lado : {&f.SeriesVX, &f.SeriesVXCV}) {
    std::string menor;
    for (int k = 1; k <= 4; ++k) {
      if (!RegistroValido((*lado)[k])) std::abort();
      // The stamp runs from year to second at fixed width, so comparing text compares times. On
      // equal stamps the lower k stays, and with all four empty element 5 must be empty too.
      if (!(*lado)[k].empty() && (menor.empty() || (*lado)[k].substr((*lado)[k].size() - 14) <
                                                       menor.substr(menor.size() - 14)))
        menor = (*lado)[k];
    }
    if ((*lado)[5] != menor) std::abort();
  }
  if (f.HoraSerieVX <= 0) std::abort();

  RelogioFixo relogio(agora);
  ConfigRobosMemoriaVX config;
  // The quote keys end in f.UltSinalVX, so FazVX has to run before they are written.
  config.Grava("Quorvex", "Feeder", "WIN" + f.UltSinalVX, "W-12540000-10/12/2026 10:00:00");
  config.Grava("Quorvex", "Feeder", "IND" + f.UltSinalVX, "I-12540000-10/12/2026 10:00:00");
  EstadoGerenciadorVX e;
  e.lblON = kVXLigado;
  e.cmdON = kDesligarVX;
  const char* variantes[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};
  for (int i = 0; i < 6; ++i) {
    e.robos[i].rPapel = i % 2 ? "IND" : "WIN";
    e.robos[i].rQtde = "1";
    e.robos[i].rAjusteE = "7";
    e.robos[i].lNome = std::string(variantes[i]) + "N16A7G900";
    NovoRoboVX(e, i);
  }
  ContextoRobosVX c{relogio, config, f};
  // Both ticks share the robots and config, so the second meets the state left by the first; only
  // the outputs start afresh.
  for (int n = 0; n < 2; ++n) {
    SaidasRobosVX s;
    TiqueCotacaoVX(e, c, s);
  }
  int registros = 0;
  for (const auto& [nome, valor] : config.Valores()) {
    if (std::get<0>(nome) != "VX.TEMORDEM") continue;
    ++registros;
    const size_t p = valor.find("Preço: ");
    if (p == std::string::npos) std::abort();
    // "Preço: " takes 8 bytes in UTF-8, as "ç" takes two. With no digits there atoll gives 0,
    // which the next test refuses.
    const long long centavos = std::atoll(valor.c_str() + p + 8);
    // Five points are 500 hundredths: 12540500 passes, 12540200 aborts.
    if (centavos <= 0 || centavos % 500 != 0) std::abort();
  }
  // Counted after both ticks, so a robot may not leave a second record on the later one.
  if (registros > 6) std::abort();
  return 0;
}
