/*
 * Replaces the running program with a newer build in stages driven from outside. Verifica decides
 * whether an update is due, PreparaDownload aims the caller's download control at the archive,
 * ConfereArquivo checks and unpacks it, and Instala swaps the files. The stages share r_ for the
 * outcome and novo_ for the unpacked program; Instala refuses to run while novo_ is empty. Termina
 * records an outcome in the configuration, where a later Verifica finds the version that failed.
 */
#include "data/atualizador.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/chaves_config.h"
#include "common/enderecos.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "common/sha256.h"
#include "data/descompacta.h"
#include "data/pega_url.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "platform/descritor.h"

namespace qv {

namespace fs = std::filesystem;

namespace {


// "/opt/borvel" gives "/opt", "/borvel" keeps the root as "/", and a bare "borvel" gives ".".
std::string PastaDe(const std::string& caminho) {
  const size_t barra = caminho.rfind('/');
  return barra == std::string::npos ? std::string(".") : caminho.substr(0, barra == 0 ? 1 : barra);
}

std::string NomeDe(const std::string& caminho) {
  const size_t barra = caminho.rfind('/');
  return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// The ELF identification and machine of a file: class, byte order, machine.
bool CabecalhoElf(const std::string& caminho, unsigned char& classe, unsigned char& ordem,
                  uint16_t& maquina) {
  std::ifstream f(caminho, std::ios::binary);
  unsigned char h[20] = {};
  // Twenty bytes reach just past the machine field at offsets 18 and 19; a shorter file is no
  // program.
  if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  if (h[0] != 0x7f || h[1] != 'E' || h[2] != 'L' || h[3] != 'F') return false;
  classe = h[4];
  ordem = h[5];
  // Byte order 1 is little-endian: bytes 3E 00 give 62, as 00 3E does in the other order.
  maquina = ordem == 1 ? static_cast<uint16_t>(h[18] | (h[19] << 8))
                       : static_cast<uint16_t>((h[18] << 8) | h[19]);
  return true;
}

// Copies a file whole into `destino` with mode 0755, flushed to disk.
bool CopiaExecutavel(const std::string& origem, const std::string& destino) {
  std::ifstream f(origem, std::ios::binary);
  if (!f) return false;
  const int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
  if (fd < 0) return false;
  char buffer[65536];
  bool ok = true;
  while (ok && f) {
    f.read(buffer, sizeof buffer);
    const auto n = f.gcount();
    // The last, short read already sets the stream's fail state, so its bytes are written here
    // before the loop tests the stream again.
    if (n > 0) ok = GravaTudo(fd, buffer, static_cast<size_t>(n));
  }
  // open applies the umask to its mode, so fchmod sets 0755 outright. The fsync puts the content
  // on disk before Instala renames the file into place.
  ok = ok && !f.bad() && ::fchmod(fd, 0755) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) ::unlink(destino.c_str());
  return ok;
}

// LeVersao accepts nothing after the third number, so a reply ending in a line break would
// otherwise be refused.
void TiraBrancosDoFim(std::string& texto) {
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.pop_back();
}

}  // namespace

bool LeVersao(const std::string& texto, VersaoPrograma& versao) {
  int partes[3];
  size_t i = 0;
  for (int p = 0; p < 3; ++p) {
    if (p > 0) {
      if (i >= texto.size() || texto[i] != '.') return false;
      ++i;
    }
    // At most nine digits are taken per part, which keeps stoi within an int; a tenth digit makes
    // the text invalid.
    const size_t inicio = i;
    while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])) && i - inicio < 9) ++i;
    if (i == inicio) return false;
    partes[p] = std::stoi(texto.substr(inicio, i - inicio));
  }
  if (i != texto.size()) return false;
  versao = {partes[0], partes[1], partes[2]};
  return true;
}

bool AtualizacaoDevida(const std::string& versaoServidor, const VersaoPrograma& atual) {
  // This exact text is refused before any comparison, even when the running version is lower.
  if (versaoServidor == "3.3.49") return false;
  VersaoPrograma v{};
  if (!LeVersao(versaoServidor, v)) return false;
  // Parts compare as numbers, so 3.10.0 is newer than 3.9.8. Equal versions answer false.
  if (v.maior != atual.maior) return v.maior > atual.maior;
  if (v.menor != atual.menor) return v.menor > atual.menor;
  return v.revisao > atual.revisao;
}

std::string UrlVersao() { return SiteServicoPadrao() + "/v.asp"; }
// ConfereArquivo adds ".sha256" to this address, so the digest has to be published beside the
// archive.
std::string UrlArquivoPrograma() { return SitePrincipal() + "/cotacoes/borvel.zip"; }

bool ProgramaDesteSistema(const std::string& caminho) {
  // The running program is the reference: a file of another class, byte order or machine, or one
  // that cannot be read, answers false.
  unsigned char classe = 0, ordem = 0, classeAqui = 0, ordemAqui = 0;
  uint16_t maquina = 0, maquinaAqui = 0;
  return CabecalhoElf(caminho, classe, ordem, maquina) &&
         CabecalhoElf("/proc/self/exe", classeAqui, ordemAqui, maquinaAqui) && classe == classeAqui &&
         ordem == ordemAqui && maquina == maquinaAqui;
}

// ---- the stages -------------------------------------------------------------

EtapasAtualizacao::EtapasAtualizacao(OpcoesAtualizador opcoes)
    : opcoes_(std::move(opcoes)),
      arquivo_(CaminhoPrograma("borvel.zip")),
      preparo_(CaminhoPrograma("atualizacao")) {
  r_.versao = opcoes_.versaoServidor;
}

EtapasAtualizacao::~EtapasAtualizacao() {
  // Covers an object destroyed after ConfereArquivo but before Instala; Termina clears novo_ once
  // it has removed the folder.
  if (!novo_.empty()) {
    std::error_code ec;
    fs::remove_all(preparo_, ec);
  }
}

void EtapasAtualizacao::Termina(FimAtualizacao fim, std::string detalhe) {
  r_.fim = fim;
  r_.detalhe = std::move(detalhe);
  if (!novo_.empty()) {
    std::error_code ec;
    fs::remove_all(preparo_, ec);
    novo_.clear();
  }
  GravaConfig(kAplicacao, kSecaoNewVersion, "Atualizando", "Nao");
  // Success clears the failure mark. Other endings, ArquivoVerificado included, store the version,
  // so an unforced Verifica answers JaFalhou for it from then on.
  if (fim == FimAtualizacao::Instalado)
    ApagaConfig(kAplicacao, kSecaoNewVersion, "Falhou");
  else if (fim != FimAtualizacao::NaoDevida && fim != FimAtualizacao::JaFalhou)
    GravaConfig(kAplicacao, kSecaoNewVersion, "Falhou", r_.versao);
}

bool EtapasAtualizacao::Verifica() {
  if (opcoes_.Forca) {
    // An exception or a missing BuscaVersao leaves the version empty, which AtualizacaoDevida
    // treats as no update.
    try {
      const std::string url = UrlVersao();
      r_.versao = opcoes_.BuscaVersao ? opcoes_.BuscaVersao(url) : std::string();
    } catch (...) {
      r_.versao.clear();
    }
    TiraBrancosDoFim(r_.versao);
  }
  r_.fim = FimAtualizacao::NaoDevida;
  if (!AtualizacaoDevida(r_.versao, opcoes_.versaoAtual)) return false;
  // Only the same version text is held back: after a failed 3.4.0, 3.4.1 is still tried.
  if (!opcoes_.Forca && LeConfig(kAplicacao, kSecaoNewVersion, "Falhou") == r_.versao) {
    r_.fim = FimAtualizacao::JaFalhou;
    return false;
  }
  // The digest would come over the same unprotected road as the program.
  if (!TransporteProtegido(UrlArquivoPrograma())) {
    Termina(FimAtualizacao::FalhaDownload,
            "o endereço do servidor não usa conexão segura (https): " + UrlParaLog(UrlArquivoPrograma()));
    return false;
  }
  return true;
}

void EtapasAtualizacao::PreparaDownload(ControleDownload& dl) {
  // "Sim" stands until Termina writes "Nao". The old archive is deleted next, so a download that
  // writes nothing does not leave an earlier file to be checked.
  GravaConfig(kAplicacao, kSecaoNewVersion, "Atualizando", "Sim");
  ::unlink(arquivo_.c_str());
  dl.SaveLocation(arquivo_);
  dl.Url(UrlArquivoPrograma());
}

void EtapasAtualizacao::FalhouDownload(const std::string& detalhe) {
  Termina(FimAtualizacao::FalhaDownload, detalhe);
}

bool EtapasAtualizacao::ConfereArquivo() {
  try {
    // Nothing from the archive is used until it matches the published
    // digest, fetched the way the archive was.
    OpcoesHttp op;
    op.msConexao = 15000;
    op.msTotal = 30000;
    op.limiteBytes = 64 * 1024;
    op.proxy = ProxyDoDownload();
    const RespostaHttp publicado = BuscaUrlComEventos(UrlArquivoPrograma() + ".sha256", op);
    // A failed fetch gives an empty digest, which ends the update just as a mismatch does.
    const std::string esperado = publicado.ok ? DigestPublicado(publicado.corpo) : std::string();
    const auto obtido = CalculaSHA256Arquivo(arquivo_);
    if (esperado.empty() || !obtido || *obtido != esperado) {
      ::unlink(arquivo_.c_str());
      Termina(FimAtualizacao::DigestInvalido, esperado.empty() ? "digest não publicado" : "digest não confere");
      return false;
    }

    std::error_code ec;
    // Leftovers of an earlier unpacking must go first, or the search below could find an old
    // program.
    fs::remove_all(preparo_, ec);
    IniciaZip();
    Descompacta(arquivo_, "*.*", preparo_, false);
    // Setting novo_ before testing that the file exists makes Termina remove the unpacked folder
    // on the failures below.
    novo_ = preparo_ + "/borvel";
    if (!CaminhoExiste(novo_)) novo_ = preparo_ + "/borvel2";
    if (!CaminhoExiste(novo_)) {
      Termina(FimAtualizacao::SemPrograma);
      return false;
    }
    if (!ProgramaDesteSistema(novo_)) {
      Termina(FimAtualizacao::ProgramaEstranho);
      return false;
    }
    return true;
  } catch (...) {
    Termina(FimAtualizacao::FalhaInstalacao, "falha interna");
    return false;
  }
}

void EtapasAtualizacao::Instala() {
  try {
    if (novo_.empty()) {
      Termina(FimAtualizacao::FalhaInstalacao, "nada conferido para instalar");
      return;
    }
    std::error_code ec;
    std::string executavel = opcoes_.executavel;
    // When the link cannot be read the path is empty, and the test below ends the stage without
    // touching a program file.
    if (executavel.empty()) executavel = fs::read_symlink("/proc/self/exe", ec).string();
    const std::string pasta = PastaDe(executavel), nome = NomeDe(executavel);
    // Renaming needs write and search rights on the folder, not on the program file. Without them
    // the checked archive is kept and its path handed back in r_.arquivo.
    if (executavel.empty() || ::access(pasta.c_str(), W_OK | X_OK) != 0) {
      r_.arquivo = arquivo_;
      Termina(FimAtualizacao::ArquivoVerificado);
      return;
    }

    // The new file goes in under a temporary name first, so the running
    // program file is only moved aside once its successor is whole on disk.
    const std::string temporario = pasta + "/." + nome + ".novo";
    // For "/opt/borvel" the names are "/opt/.borvel.novo" and "/opt/borvel!". All lie in one
    // folder, as rename cannot cross file systems.
    const std::string antigo = pasta + "/" + nome + "!";
    if (!CopiaExecutavel(novo_, temporario)) {
      Termina(FimAtualizacao::FalhaInstalacao, "não foi possível gravar em " + pasta);
      return;
    }
    ::unlink(antigo.c_str());
    // Linux lets a running program's file be renamed; the process keeps using it under the new
    // name.
    const bool afastou = ::rename(executavel.c_str(), antigo.c_str()) == 0;
    if (::rename(temporario.c_str(), executavel.c_str()) != 0) {
      // The error text is taken first, because the calls that undo the swap may change errno.
      const std::string erro = std::strerror(errno);
      if (afastou) ::rename(antigo.c_str(), executavel.c_str());
      ::unlink(temporario.c_str());
      Termina(FimAtualizacao::FalhaInstalacao, "rename: " + erro);
      return;
    }
    // Further chart windows run copies; set aside, they are copied anew from
    // the new build at their next start.
    for (int n = 2; n <= 99; ++n) {
      // Covers "borvel_2" to "borvel_99". Missing numbers just make the calls fail, which is
      // ignored.
      const std::string copia = pasta + "/" + nome + "_" + std::to_string(n);
      ::unlink((copia + "!").c_str());
      ::rename(copia.c_str(), (copia + "!").c_str());
    }
    ::unlink(arquivo_.c_str());
    Termina(FimAtualizacao::Instalado);
  } catch (...) {
    Termina(FimAtualizacao::FalhaInstalacao, "falha interna");
  }
}

}  // namespace qv
