#include "progress_tool/teste_tarimba_mlp.h"

#include <algorithm>
#include <cmath>

#include "common/canal_tarimba_mlp.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "progress_tool/linha_comando.h"

namespace qv {

ValoresTesteMLP ValoresTesteDaLista(const std::vector<std::pair<std::string, std::string>>& pares) {
  ValoresTesteMLP v;
  const std::pair<std::string_view, std::string*> chaves[] = {
      {"Pontual", &v.Pontual},     {"Aborta", &v.Aborta}, {"ij", &v.ij},           {"ijT", &v.ijT},
      {"Valor", &v.Valor},         {"Tipo", &v.Tipo},     {"EstepeINI", &v.EstepeINI}, {"Estepe", &v.Estepe},
      {"EstepeMin", &v.EstepeMin}, {"EstepeMax", &v.EstepeMax}, {"TimerA", &v.TimerA}};
  for (const auto& [chave, valor] : pares)
    for (const auto& [nome, destino] : chaves)
      if (IguaisSemCaixa(chave, nome)) {
        *destino = valor;
        break;
      }
  return v;
}

namespace {

// The full test's stages by their "ij": number and what they sweep.
struct EtapaMLP {
  const char* ij;
  int numero;
  const char* nome;
};
constexpr EtapaMLP kEtapas[] = {{"1", 1, "Gain"},    {"2", 2, "Loss"},    {"9", 3, "Ajuste"}, {"10", 4, "Loss"},
                                {"17", 5, "Ajuste"}, {"18", 6, "GainF"}, {"19", 7, "GainF"}};

std::string Tempo(double s) {
  const long t = std::lround(std::max(0.0, s));
  return DoisDigitos(static_cast<int>(t / 3600)) + ":" + DoisDigitos(static_cast<int>(t / 60 % 60)) + ":" +
         DoisDigitos(static_cast<int>(t % 60));
}

}  // namespace

VisorTesteMLP VisorDoTesteMLP(const ValoresTesteMLP& v, double segundos) {
  VisorTesteMLP d;
  d.terminou = v.ij == "99";
  const bool completo = v.Pontual == "N";
  d.teste = v.Pontual.empty() ? "Aguardando o teste..." : completo ? "AutoTeste Gain/Loss/Aj" : "Teste de " + v.Tipo;
  // The candidates of the first pass: from the start to one step past the end.
  double primeira = 0;
  const auto ini = LeNumero(v.EstepeINI), passo = LeNumero(v.Estepe), fim = LeNumero(v.EstepeMax);
  if (ini && passo && fim && *passo > 0 && *fim >= *ini) primeira = std::floor((*fim - *ini) / *passo + 1e-9) + 2;
  const double ijT = LeNumero(v.ijT).value_or(0);
  const double naEtapa = primeira > 0 ? std::min(1.0, ijT / primeira) : 0;
  if (completo) {
    for (const EtapaMLP& e : kEtapas)
      if (v.ij == e.ij) {
        d.etapa = e.numero <= 6 ? "Etapa " + std::to_string(e.numero) + " de 6: " + e.nome
                                : std::string("Etapa final: ") + e.nome;
        d.fracao = std::min(1.0, (e.numero - 1 + naEtapa) / 7);
      }
  } else if (!v.Pontual.empty()) {
    d.etapa = "Teste pontual";
    d.fracao = naEtapa;
  }
  if (d.terminou) d.fracao = 1;
  if (!v.ijT.empty()) d.candidato = "Candidato nº " + v.ijT;
  // A value the test reached by adding its step carries the sum's binary
  // noise (28,8100000000017): shown to the 4 decimals a step can have.
  if (!v.Valor.empty()) {
    const auto x = LeNumero(v.Valor);
    d.valor = (v.Tipo.empty() ? std::string("Valor") : v.Tipo) + " = " +
              (x ? TextoNumero(std::round(*x * 10000) / 10000) : v.Valor);
  }
  if (!v.EstepeINI.empty())
    d.faixa = "De " + v.EstepeINI + " até " + v.EstepeMax + ", passo " + v.Estepe + " (mínimo " + v.EstepeMin + ")";
  d.tempo = "Tempo decorrido: " + Tempo(segundos);
  if (const auto a = LeNumero(v.TimerA)) d.tempo += " (1ª simulação: " + FormataNumero(*a, 3) + " s)";
  return d;
}

std::string SecaoTesteTarimbaMLPConfig::Secao() const {
  // Only a section name of the form the simulator writes is followed.
  std::string s = LeConfig(kAplicacaoTarimbaMLP, kSecaoIDTarimbaMLP, DataTarimbaMLP(relogio_.Agora()));
  return EhIdExecucao(s) ? s : std::string();
}

ValoresTesteMLP SecaoTesteTarimbaMLPConfig::Le() {
  const std::string s = Secao();
  return s.empty() ? ValoresTesteMLP{} : ValoresTesteDaLista(ListaConfig(kAplicacaoTarimbaMLP, s));
}

bool SecaoTesteTarimbaMLPConfig::PedeAborto() {
  const std::string s = Secao();
  if (s.empty()) return false;
  return GravaConfig(kAplicacaoTarimbaMLP, s, "Aborta", "OK") && LeConfig(kAplicacaoTarimbaMLP, s, "Aborta") == "OK";
}

}  // namespace qv
