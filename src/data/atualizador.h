#pragma once
// The program updater's work, without its window: decide whether the server
// offers a newer build, download the program archive with the download
// control, check it against the SHA-256 digest published beside it
// ("<archive>.sha256"), and put the new program file in place of the running
// one. The window (frmAtualizar) shows the progress and the outcome; nothing
// here ends the program.
#include <functional>
#include <string>

#include "common/versao.h"
#include "data/download.h"

namespace qv {

// A dotted version "major.minor.revision" read as three whole numbers;
// false for anything else (an error page, an empty reply).
bool LeVersao(const std::string& texto, VersaoPrograma& versao);

// An update is due when the server's version reads as a version, is newer
// than the running one (compared as numbers), and is not "3.3.49", the value
// by which the server withholds updates.
bool AtualizacaoDevida(const std::string& versaoServidor, const VersaoPrograma& atual);

enum class FimAtualizacao {
  NaoDevida,          // nothing newer (or the check could not tell)
  JaFalhou,           // this version failed before; only a forced check retries it
  FalhaDownload,      // the archive could not be fetched
  DigestInvalido,     // the digest is missing or does not match: the archive was deleted
  SemPrograma,        // the archive holds no program file
  ProgramaEstranho,   // the program file is not built for this system
  ArquivoVerificado,  // verified, but the program's folder is not writable
  FalhaInstalacao,    // the new file could not be put in place; the old build stays
  Instalado,          // the new program file is in place
};

struct ResultadoAtualizacao {
  FimAtualizacao fim = FimAtualizacao::NaoDevida;
  std::string versao;        // the server's version
  std::string arquivo;       // the verified archive (ArquivoVerificado)
  std::string detalhe;       // for logs
};

struct OpcoesAtualizador {
  bool Forca = false;                   // asked for by the user
  std::string versaoServidor;           // VersaoServidor of the session
  VersaoPrograma versaoAtual = Versao();
  // The running program file; its folder receives the new build.
  std::string executavel;               // empty: /proc/self/exe
  // Fetches the version page when Forca is set ("" when it failed); the
  // updater window fetches it with PegaURL. Unset: no page.
  std::function<std::string(const std::string& url)> BuscaVersao;
};

// The address of the version page and of the archive.
std::string UrlVersao();     // SiteServicoPadrao() + "/v.asp"
std::string UrlArquivoPrograma();  // SitePrincipal + "/cotacoes/borvel.zip"

// The stages of the update, for the window that runs them between its timer
// ticks: Verifica; when due, PreparaDownload and the caller's
// GetFileInformation and Download (FalhouDownload when they end without
// DLComplete); ConfereArquivo; Instala. Quorvex\NewVersion\Atualizando is
// "Sim" while the archive downloads and "Nao" when the update ends; a stage
// that ends it records how (Resultado().fim), and a version that failed so
// that the next unforced start does not fetch it again. An object dropped
// before Instala leaves the running build as it was.
class EtapasAtualizacao {
 public:
  explicit EtapasAtualizacao(OpcoesAtualizador opcoes);
  ~EtapasAtualizacao();  // removes what was unpacked and not installed
  EtapasAtualizacao(const EtapasAtualizacao&) = delete;
  EtapasAtualizacao& operator=(const EtapasAtualizacao&) = delete;

  // The server's version (fetched when forced) against the running one.
  // False: nothing to do (NaoDevida, or JaFalhou for an unforced check).
  bool Verifica();
  // Writes Atualizando = "Sim", deletes an old archive and points the
  // control at the archive (Url, SaveLocation).
  void PreparaDownload(ControleDownload& dl);
  void FalhouDownload(const std::string& detalhe);
  // After DLComplete: the digest check, the unpacking and the program file
  // found and built for this system. False: the update ended.
  bool ConfereArquivo();
  // Puts the new program file in place of the running one (Instalado), or
  // ends with ArquivoVerificado or FalhaInstalacao.
  void Instala();

  const ResultadoAtualizacao& Resultado() const { return r_; }

 private:
  void Termina(FimAtualizacao fim, std::string detalhe = {});

  OpcoesAtualizador opcoes_;
  ResultadoAtualizacao r_;
  std::string arquivo_;  // the downloaded archive
  std::string preparo_;  // the folder it is unpacked into
  std::string novo_;     // the unpacked program file
};

// Whether the file is an executable built for the system this program runs on
// (ELF of the same class, byte order and machine as the running program).
bool ProgramaDesteSistema(const std::string& caminho);

}  // namespace qv
