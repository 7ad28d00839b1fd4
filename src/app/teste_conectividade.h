#pragma once
// The connectivity self-test of the launcher (FazTeste): the test page of
// the maker's site is asked six times per pass, three times through the
// launcher's own transfer control with different proxy choices and three
// times through the central request routine, and each result is written to
// the launcher's report text. Two passes, headed "Testando Porta 80:" and
// "Testando Porta 443:", then "Fim". It only shows what it finds: nothing is
// stored and no transport setting changes.
//
// The test advances one step per tick of the launcher's one-second timer
// (TimerTesteConectividade in teste_conectividade_qt.h drives it); this class
// is the step machine, so tests can run it without waiting.
#include <string>

#include "app/controle_inet.h"
#include "data/pega_url.h"

namespace qv {

// Where the report goes: the launcher's report box.
class SaidaTesteConectividade {
 public:
  virtual ~SaidaTesteConectividade() = default;
  // The whole report text (lines end in CR LF) after each change.
  virtual void Texto(const std::string& texto) = 0;
  // Makes the report box visible.
  virtual void Mostra() = 0;
};

class TesteConectividade {
 public:
  // `busca`: what the request routine's tests hand PegaURL.
  TesteConectividade(SaidaTesteConectividade& saida, const ServicosBusca& busca);

  // Starts or restarts the test: the text becomes "Testando Porta 80:" CR LF
  // and the next tick runs the first step.
  void FazTeste();
  // One tick: the step the tag names. Nothing when the test is not running;
  // a tick that arrives while a fetch of this test is under way (the event
  // loop runs during fetches) is ignored.
  void Passo();
  // An on-line start stops the test: the partial text stays.
  void Para() { rodando_ = false; }

  bool Rodando() const { return rodando_; }
  const std::string& Texto() const { return texto_; }
  const std::string& Etapa() const { return etapa_; }  // "T0", "T1", "T1B", ... "T6"
  ControleInet& Inet() { return inet_; }                // the launcher's transfer control

  // The address of test k (1 to 6).
  static std::string Endereco(int k);
  // A test passes when the page answers exactly "0" or "1".
  static bool Passou(const std::string& resposta) { return resposta == "0" || resposta == "1"; }

 private:
  void Acrescenta(const std::string& parte);
  void Resultado(bool ok);
  // Runs test k and appends its result; false when FazTeste restarted the
  // test during the fetch (its result then belongs to no run).
  bool Executa(int k);

  SaidaTesteConectividade& saida_;
  ServicosBusca busca_;
  ControleInet inet_;
  std::string texto_;
  std::string etapa_;
  bool rodando_ = false;
  bool ocupado_ = false;
  unsigned geracao_ = 0;
};

}  // namespace qv
