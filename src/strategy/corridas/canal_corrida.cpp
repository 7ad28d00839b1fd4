/*
 * Carries a run's progress and the tool's stop request through one settings section named by the
 * run id. Abre claims the id and writes the opening keys, Publica then sends the step keys that
 * changed, and Encerra deletes the section. id_ doubles as the open flag: while it is empty,
 * writes are dropped and no stop is reported.
 */
#include "strategy/corridas/canal_corrida.h"

#include <cmath>

#include "platform/armazem_config.h"
#include "platform/numeros.h"

namespace qv {

namespace {

// The tool's window, in twips.
constexpr double kLarguraTarimba = 9060;
constexpr double kAlturaTarimba = 7200;

}  // namespace

std::string IdDaCorrida(const DataHora& agora) {
  // Single precision, as the timer reading it stands for.
  const float segundos = static_cast<float>(agora.hora * 3600 + agora.minuto * 60 + agora.segundo) +
                         static_cast<float>(agora.milissegundo) / 1000.0f;
  // At 09:00:01.250 the float holds 32401.25, times 10 is 324012.5, and the default rounding mode
  // gives 324012.
  const long decimos = std::lrint(static_cast<double>(segundos * 10.0f));
  return DiaAMD(agora) + "." + std::to_string(decimos);
}

PosicaoTarimba PosicaoDaTarimba(double esquerda, double topo, double largura, double altura) {
  // With left 0 and width 15060 this is 7530 + 0 - 4530 = 3000; a chart narrower than the tool can
  // give a negative place.
  const float x = static_cast<float>(largura / 2 + esquerda - kLarguraTarimba / 2);
  const float y = static_cast<float>(altura / 2 + topo - kAlturaTarimba / 2);
  return {TextoNumero(x), TextoNumero(y)};
}

std::string TextoInicio(const DataHora& d) {
  return DoisDigitos(d.dia) + "/" + DoisDigitos(d.mes) + "/" + std::to_string(d.ano) + " " + DoisDigitos(d.hora) + ":" + DoisDigitos(d.minuto) +
         ":" + DoisDigitos(d.segundo);
}

bool CanalCorrida::Abre(const DataHora& agora, const PosicaoTarimba& posicao, int numJanela) {
  std::string id = IdDaCorrida(agora);
  const size_t ponto = id.find('.');
  const std::string dia = id.substr(0, ponto);
  long decimos = std::stol(id.substr(ponto + 1));
  // A section of this id belongs to a run of another window of the same
  // tenth (or a crashed one): take the next free tenth.
  for (int tentativas = 0; !ListaConfig(kAplicacaoCanal, id).empty() && tentativas < 1000; ++tentativas)
    id = dia + "." + std::to_string(++decimos);
  id_ = id;
  // Forgetting the previous run's step makes the first Publica write all eight keys at once,
  // whatever the tick.
  escrito_ = {};
  jaEscreveu_ = false;
  // Written directly because Grava discards the store's answer, which Abre returns.
  const bool ok = GravaConfig(kAplicacaoCanal, id_, "Left", posicao.Left);
  Grava("Top", posicao.Top);
  Grava("Inicio", TextoInicio(agora));
  Grava("sAPN", std::to_string(numJanela));
  return ok;
}

void CanalCorrida::Grava(std::string_view chave, const std::string& valor) {
  if (id_.empty()) return;
  GravaConfig(kAplicacaoCanal, id_, chave, valor);
}

bool CanalCorrida::Publica(const PassoCanal& p, uint64_t tique, bool final) {
  if (id_.empty()) return false;
  // A step skipped here is not lost: escrito_ stays as it was, so the next accepted call still
  // sees the difference.
  if (!final && jaEscreveu_ && tique - ultimaEscrita_ < kIntervaloCanal) return false;
  const std::pair<std::string_view, const std::string PassoCanal::*> chaves[] = {
      {"Tarimba", &PassoCanal::Tarimba}, {"Conj", &PassoCanal::Conj}, {"NiT", &PassoCanal::NiT},
      {"Ni", &PassoCanal::Ni},           {"NroPap", &PassoCanal::NroPap}, {"NiPap", &PassoCanal::NiPap},
      {"TiT", &PassoCanal::TiT},         {"Ti", &PassoCanal::Ti}};
  for (const auto& [chave, campo] : chaves)
    if (!jaEscreveu_ || p.*campo != escrito_.*campo) Grava(chave, p.*campo);
  escrito_ = p;
  jaEscreveu_ = true;
  ultimaEscrita_ = tique;
  return true;
}

bool CanalCorrida::PedidaParada() const {
  if (id_.empty()) return false;
  return LeConfig(kAplicacaoCanal, id_, "STOP") == "S";
}

void CanalCorrida::PedeFechamento() { Grava("Fecha", "S"); }

// PedeFechamento has to come before this, since with id_ cleared its write would be dropped.
void CanalCorrida::Encerra() {
  if (!id_.empty()) ApagaConfig(kAplicacaoCanal, id_);
  id_.clear();
}

}  // namespace qv
