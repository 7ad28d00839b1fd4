/*
 * Prepares the state a start of the program depends on and answers the launcher's questions about
 * its surroundings. The feeder's text and the off-line start both write to the shared session,
 * which other routines read later. ProgramaDoLancador's default bodies mostly forward to free
 * functions, passing on the references it was built with.
 */
#include "app/partidas.h"

#include "app/janelas_grafico.h"
#include "app/programas_auxiliares.h"

#include "common/chaves_config.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/processos.h"

#include <unistd.h>

#include <QCoreApplication>

namespace qv {

void LeSessaoFeeder(std::string_view texto) {
  Sessao& s = SessaoAtual();
  std::string resto(texto.substr(0, 5));
  // The guard keeps substr from throwing on a short text. "ABCDExxxxFG,H" becomes "ABCDEFG,H", so
  // TokenSessao is "ABCDEFG".
  if (texto.size() > 9) resto += texto.substr(9);
  std::string* campos[] = {&s.TokenSessao, &s.HashLogin, &s.HostServidor, &s.PortaServidor, &s.RotaServidor};
  for (std::string* campo : campos) {
    const size_t virgula = resto.find(',');
    if (virgula == std::string::npos) continue;
    *campo = resto.substr(0, virgula);
    resto.erase(0, virgula + 1);
  }
  s.ExtraServidor = resto;
}

std::string SiteServicoEspelho() {
  std::string site = LeConfig(kAplicacao, kSecaoServidores, "SiteServicoEspelho");
  return site.empty() ? SiteServicoPadrao() : site;
}

std::string SiteServicoPrimario() { return SiteServicoPadrao(); }

void AbreOffline(JanelasDoPrograma& janelas) {
  Sessao& s = SessaoAtual();
  s.NomeUsuario.clear();
  s.Log_HVerao = LeConfig(kAplicacao, kSecaoPref, kChaveHVerao);
  s.SiteServico = SiteServicoPrimario();
  // AbreRoteador and AbreZQBook compare with this exact text to refuse their work off-line.
  s.ModoTeste = "Teste";
  // The session and these flags are set before CriaJanela1, so whatever it runs already finds
  // them.
  JanGrafCarregada()[1] = true;
  Janela1JaCriada() = true;
  janelas.CriaJanela1();
  janelas.MarcaFerramentasJanela1("1");
  janelas.OcultaAgenteMenu();
}

bool OutraInstanciaRodando() { return OutraInstanciaRodando(ListaProcessos()); }

bool OutraInstanciaRodando(const std::vector<InfoProcesso>& processos) {
  // The name to look for comes from this process's own entry; when the list lacks that entry, the
  // answer is false.
  const pid_t eu = ::getpid();
  std::string nome;
  for (const InfoProcesso& p : processos)
    if (p.pid == eu) nome = p.nome;
  if (nome.empty()) return false;
  for (const InfoProcesso& p : processos)
    if (p.pid != eu && p.nome == nome) return true;
  return false;
}

bool ProgramaDoLancador::GarantePrograma(const std::string& programa, const std::string& arquivo,
                                         const std::string& copia) {
  // The pointers into the three strings are needed only during this call.
  const FimVerificacao fim = VerificaPrograma(dialogos_, inet_, {programa.c_str(), arquivo.c_str(), copia.c_str()});
  return fim == FimVerificacao::Presente || fim == FimVerificacao::Instalado;
}

// A hand-off to the update mover ends the process inside the call.
bool ProgramaDoLancador::AtualizaPrograma() {
  return qv::AtualizaPrograma(dialogos_, auxiliares_) == FimAtualizaPrograma::Entregue;
}

void ProgramaDoLancador::CriaPastas() { qv::CriaPastas(); }

void ProgramaDoLancador::EncerraPrograma() { QCoreApplication::quit(); }

bool ProgramaDoLancador::OutraInstancia() { return OutraInstanciaRodando(); }

}  // namespace qv
