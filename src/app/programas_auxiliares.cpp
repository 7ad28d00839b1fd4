#include "app/programas_auxiliares.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/controle_inet.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/consulta_grafico.h"
#include "common/conversoes.h"
#include "common/enderecos.h"
#include "common/entrega_sessao.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "common/sha256.h"
#include "common/shell.h"
#include "data/con_db.h"
#include "platform/cliente_http.h"
#include "platform/temporarios.h"
#include "data/descompacta.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/descritor.h"
#include "platform/dialogos.h"
#include "platform/textos.h"

namespace qv {

namespace fs = std::filesystem;

const ProgramaAuxiliar kZQAviso{"zqaviso.exe", "zqavison.zip", ""};
const ProgramaAuxiliar kZQSocket{"zqsocket.exe", "zqsocket.zip", ""};
const ProgramaAuxiliar kRoteador{"rzq.exe", "rzqd.zip", "rzq2.exe"};
const ProgramaAuxiliar kZQBook{"zqbook.exe", "zqbookb.zip", "zqbook2.exe"};
const ProgramaAuxiliar kLeitorRSS{"zqrss.exe", "zqrss.zip", "zqrss2.exe"};
const ProgramaAuxiliar kZQInternet{"zqinternet.exe", "zqinternet.zip", ""};
const ProgramaAuxiliar kZQDDE{"zq_dde.exe", "zq_ddeb.zip", ""};
const ProgramaAuxiliar kZQOP{"ZQOP.exe", "ZQOP.zip", ""};
const ProgramaAuxiliar kZQFeeder{"zqfeeder.exe", "zqfeederb.zip", ""};
const ProgramaAuxiliar kFechamento{"fzqn.exe", "fzqn.zip", ""};

namespace {

constexpr const char* kMover = "zqupd.exe";
constexpr const char* kNovoPrograma = "borvel2.exe";
constexpr const char* kSecaoRSS = "LeitorRSS-Result";

bool EhExecutavel(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(caminho.c_str(), X_OK) == 0;
}

bool Offline() { return SessaoAtual().ModoTeste == "Teste"; }

void MensagemOffline(Dialogos& d) {
  d.Mensagem("Função não disponível off-line.", "Programa Off-line", BotoesMsg::Ok, IconeMsg::Informacao);
}

void AvisaDigest(Dialogos& d, const std::string& nome) {
  d.Mensagem("O arquivo de instalação de " + nome +
                 " obtido do servidor não confere com a assinatura publicada.\r\n"
                 "Por segurança o programa não foi instalado.",
             "Programa Não Instalado", BotoesMsg::Ok, IconeMsg::Critico);
}

// Writes the bytes to a fresh file of this process in the folder; its path,
// or empty when it could not be written.
std::string GravaTemporario(const std::string& pasta, const std::string& nome, const std::string& bytes) {
  const std::string modelo = NomeTemporario(pasta + "/" + nome);
  const int fd = ::open(modelo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return {};
  const bool ok = GravaTudo(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok) {
    ::unlink(modelo.c_str());
    return {};
  }
  return modelo;
}

// The archive's bytes when they match the digest published beside it;
// nullopt (the user told when the archive came but does not match) otherwise.
// fim says which.
std::optional<std::string> BaixaVerificado(Dialogos* d, ControleInet& inet, const std::string& url,
                                           const std::string& nome, FimVerificacao& fim) {
  if (!TransporteProtegido(url)) {
    // Like a digest that does not match: nothing fetched, the user told.
    fim = FimVerificacao::DigestInvalido;
    if (d) d->Mensagem("O programa " + nome + " não foi baixado: o endereço do servidor (" + UrlParaLog(url) +
                   ") não usa conexão segura (https).\r\n"
                   "Por segurança, programas só são baixados por conexão segura.",
               "Programa Não Instalado", BotoesMsg::Ok, IconeMsg::Critico);
    return std::nullopt;
  }
  std::string bytes = inet.OpenURLBytes(url);
  if (!inet.UltimaOk() || bytes.empty()) {
    fim = FimVerificacao::SemDownload;
    return std::nullopt;
  }
  const std::string publicado = inet.OpenURLBytes(url + ".sha256");
  const std::string esperado = inet.UltimaOk() ? DigestPublicado(publicado) : std::string();
  if (esperado.empty() || CalculaSHA256(bytes) != esperado) {
    fim = FimVerificacao::DigestInvalido;
    if (d) AvisaDigest(*d, nome);
    return std::nullopt;
  }
  fim = FimVerificacao::Instalado;
  return bytes;
}

// Starts a program of the program folder; only an executable file is
// started (a file of that name that is not a program is never opened).
bool Inicia(const std::string& nome, const std::string& parametros) {
  const std::string caminho = CaminhoPrograma(nome);
  if (!EhExecutavel(caminho)) return false;
  return ExecutaShell(caminho, "Open", parametros, 1);
}

// Identity of the waiting build, so that a hand-off is tried once per file.
std::string MarcaArquivo(const std::string& caminho) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) != 0) return {};
  return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

std::string PastaConfigXdg() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config";
}

std::string PastaDadosXdg() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share";
}

// The desktop folder as xdg-user-dirs records it, else ~/Desktop.
std::string PastaAreaTrabalho() {
  const char* homeC = std::getenv("HOME");
  const std::string home = homeC ? homeC : "";
  const std::string texto = LeArquivoBytes(PastaConfigXdg() + "/user-dirs.dirs").value_or("");
  size_t pos = texto.find("XDG_DESKTOP_DIR=\"");
  if (pos != std::string::npos) {
    pos += 17;
    const size_t fim = texto.find('"', pos);
    if (fim != std::string::npos) {
      std::string valor = texto.substr(pos, fim - pos);
      if (valor.rfind("$HOME", 0) == 0) valor = home + valor.substr(5);
      if (!valor.empty() && valor[0] == '/') return valor;
    }
  }
  return home + "/Desktop";
}

// A value of a desktop entry's string key: no line break can end it early.
std::string ValorEntrada(const std::string& texto) {
  std::string valor;
  for (char c : texto) {
    if (c == '\\') valor += "\\\\";
    else if (c == '\n') valor += "\\n";
    else if (c == '\r') valor += "\\r";
    else valor += c;
  }
  return valor;
}

// A path as one quoted argument of a desktop entry's Exec key: inside the
// quotes `"`, "`", "$" and "\" take a backslash and "%" is doubled; then the
// key's own string escaping applies.
std::string ArgumentoExec(const std::string& caminho) {
  std::string citado = "\"";
  for (char c : caminho) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') citado += '\\';
    if (c == '%') citado += '%';
    citado += c;
  }
  citado += '"';
  return ValorEntrada(citado);
}

bool GravaEntradaDesktop(const std::string& caminho, const std::string& conteudo, mode_t modo) {
  std::error_code ec;
  fs::create_directories(fs::path(caminho).parent_path(), ec);
  if (!GravaArquivoBytes(caminho, conteudo)) return false;
  return ::chmod(caminho.c_str(), modo) == 0;
}

}  // namespace

void AuxiliaresDoProcesso::EncerraProcesso() { EncerraProcessoAgora(0); }

FimVerificacao VerificaPrograma(Dialogos& d, ControleInet& inet, const ProgramaAuxiliar& programa) {
  if (EhExecutavel(CaminhoPrograma(programa.nome))) return FimVerificacao::Presente;
  return InstalaPrograma(&d, inet, programa);
}

FimVerificacao InstalaPrograma(Dialogos* d, ControleInet& inet, const ProgramaAuxiliar& programa) {
  try {
    const std::string nome = programa.nome;
    const std::string destino = CaminhoPrograma(nome);

    PreparaProxyInet(inet);
    FimVerificacao fim = FimVerificacao::SemDownload;
    const auto bytes = BaixaVerificado(d, inet, SitePrincipal() + "/cotacoes/" + programa.arquivo, nome, fim);
    if (!bytes) return fim;

    // Unpacked first into a folder of this call, so two processes ensuring
    // the same program never meet half-written files, and only the members
    // that carry the program are taken from the archive.
    const std::string pasta = PastaPrograma();
    const std::string arquivo = GravaTemporario(pasta, programa.arquivo, *bytes);
    if (arquivo.empty()) return FimVerificacao::SemPrograma;
    std::string preparo = pasta + "/.instala-XXXXXX";
    if (!::mkdtemp(preparo.data())) {
      ::unlink(arquivo.c_str());
      return FimVerificacao::SemPrograma;
    }
    IniciaZip();
    std::string achado, achadoSubstituto;
    for (const char* mascara : {programa.nome, programa.substituto}) {
      if (!mascara[0]) continue;
      const ResultadoZip r = Descompacta(arquivo, mascara, preparo, false);
      for (const std::string& e : r.extraidos) {
        if (IguaisSemCaixa(e, programa.nome)) achado = e;
        else if (programa.substituto[0] && IguaisSemCaixa(e, programa.substituto)) achadoSubstituto = e;
      }
    }
    ::unlink(arquivo.c_str());

    // The program under its own name wins; the replacement copy takes the
    // name only when the archive brought no program of that name.
    const std::string escolhido = !achado.empty() ? achado : achadoSubstituto;
    bool instalado = false;
    if (!escolhido.empty()) {
      const std::string origem = preparo + "/" + escolhido;
      instalado = ::chmod(origem.c_str(), 0755) == 0 && ::rename(origem.c_str(), destino.c_str()) == 0;
    }
    std::error_code ec;
    fs::remove_all(preparo, ec);
    return instalado ? FimVerificacao::Instalado : FimVerificacao::SemPrograma;
  } catch (...) {
    return FimVerificacao::SemPrograma;
  }
}

bool IniciaFeeder() {
  const Sessao& s = SessaoAtual();
  if (!EhExecutavel(CaminhoPrograma(kZQFeeder.nome))) return false;
  const std::string chave = GravaEntrega(s.TokenSessao + "," + s.HashLogin + "," + s.HostServidor + "," +
                                         s.PortaServidor + "," + s.RotaServidor + "," + s.ExtraServidor);
  return !chave.empty() && Inicia(kZQFeeder.nome, chave);
}

void VerificaZQAviso(Dialogos& d, ControleInet& inet) { VerificaPrograma(d, inet, kZQAviso); }
void VerificaSocketExe(Dialogos& d, ControleInet& inet) { VerificaPrograma(d, inet, kZQSocket); }

void AbreRoteador(Dialogos& d, ControleInet& inet, GraficoConsultado& janela1) {
  try {
    if (Offline()) {
      MensagemOffline(d);
      return;
    }
    VerificaPrograma(d, inet, kRoteador);
    // The session goes to the router under a one-time key, written only when
    // there is a router to take it, and taken back when it could not start.
    if (!EhExecutavel(CaminhoPrograma(kRoteador.nome))) return;
    const std::string chave = LinhaComandoRoteador(janela1.SimboloGrafico());
    if (chave.empty()) return;
    if (!Inicia(kRoteador.nome, chave)) TomaEntrega(chave);
  } catch (...) {
  }
}

void AbreZQBook(Dialogos& d, ControleInet& inet) {
  try {
    if (Offline()) {
      MensagemOffline(d);
      return;
    }
    const FimVerificacao fim = VerificaPrograma(d, inet, kZQBook);
    if (EhExecutavel(CaminhoPrograma(kZQBook.nome))) {
      Inicia(kZQBook.nome, "0");
      return;
    }
    // The user was told already why the fetched archive was refused.
    if (fim == FimVerificacao::DigestInvalido) return;
    d.Mensagem("Não foi possível encontrar esta função, por favor entre em contato para solucionar este erro.",
               "Erro Função Não Encontrada", BotoesMsg::Ok, IconeMsg::Critico);
    ExecutaShell(PaginaContato(), "Open", "0", 1);
  } catch (...) {
  }
}

void AbreLeitorRSS(Dialogos& d, ControleInet& inet, int k) {
  try {
    char chave[32];
    for (int i = 1; i <= 100; ++i) {
      std::snprintf(chave, sizeof chave, "%d.%04d", k, i);
      ApagaConfig(kAplicacao, kSecaoRSS, chave);
    }
    FechaPrograma(kLeitorRSS.nome);
    VerificaPrograma(d, inet, kLeitorRSS);
    Inicia(kLeitorRSS.nome, "0");
  } catch (...) {
  }
}

ResultadoRSS LeResultadoRSS(int k, ProgramaDosAuxiliares& programa) {
  ResultadoRSS r;
  try {
    programa.MostraNoticias({});
    const auto lista = ListaConfig(kAplicacao, kSecaoRSS);
    const std::string procura = std::to_string(k) + ".";
    for (const auto& [chave, valor] : lista) {
      if (r.linhas >= 3) break;
      if (chave.find(procura) == std::string::npos) continue;
      r.legenda += valor.substr(0, valor.find('|'));
      r.legenda += "\r\n";
      ++r.linhas;
      programa.MostraNoticias(r.legenda);
    }
    if (r.linhas < 3) {
      r.rearmado = true;
      programa.ArmaTimerNoticias();
    }
  } catch (...) {
  }
  return r;
}

void ApagaArquivosBaixados() {
  for (const ProgramaAuxiliar* p : {&kZQAviso, &kZQSocket, &kRoteador, &kZQBook, &kLeitorRSS})
    ::unlink(CaminhoPrograma(p->arquivo).c_str());
  ::unlink(CaminhoPrograma("borvel.zip").c_str());
}

FimAtualizaPrograma AtualizaPrograma(Dialogos& d, ProgramaDosAuxiliares& programa) {
  try {
    const std::string mover = CaminhoPrograma(kMover);
    const std::string novo = CaminhoPrograma(kNovoPrograma);
    const std::string marca = MarcaArquivo(novo);
    if (marca.empty()) {
      ::unlink(mover.c_str());
      ApagaArquivosBaixados();
      ApagaConfig(kAplicacao, kSecaoNewVersion, "Entrega");
      return FimAtualizaPrograma::Limpo;
    }
    // Recorded before the hand-off: should the mover fail, the next start
    // does not fetch and run it again for the same waiting file.
    if (LeConfig(kAplicacao, kSecaoNewVersion, "Entrega") == marca) return FimAtualizaPrograma::JaTentado;
    GravaConfig(kAplicacao, kSecaoNewVersion, "Entrega", marca);

    ::unlink(mover.c_str());
    ControleInet inet;
    PreparaProxyInet(inet);
    FimVerificacao fim = FimVerificacao::SemDownload;
    const auto bytes = BaixaVerificado(&d, inet, SitePrincipal() + "/cotacoes/" + kMover, kMover, fim);
    if (!bytes) return FimAtualizaPrograma::Falhou;
    if (!GravaArquivoBytes(mover, *bytes) || ::chmod(mover.c_str(), 0755) != 0) {
      ::unlink(mover.c_str());
      return FimAtualizaPrograma::Falhou;
    }
    if (!Inicia(kMover, "0")) return FimAtualizaPrograma::Falhou;
    programa.EncerraProcesso();
    return FimAtualizaPrograma::Entregue;
  } catch (...) {
    return FimAtualizaPrograma::Falhou;
  }
}

void CriaPastas() {
  for (const char* pasta : {"Arquivos", "Arquivos\\Dicas", "Arquivos\\Layout", "Arquivos\\Planilhas", "Backup",
                            "Integra", "Sons"}) {
    ::mkdir(CaminhoPrograma(pasta).c_str(), 0777);
  }
}

std::string ArquivoAutoIniciarAgt() { return PastaConfigXdg() + "/autostart/BorvelAgt.desktop"; }

void GravaAutoIniciarAgt() {
  try {
    const std::string pasta = PastaExecutavel();
    if (pasta.empty()) return;
    const std::string conteudo = "[Desktop Entry]\nType=Application\nName=BorvelAgt\nExec=" +
                                 ArgumentoExec(pasta + "/BorvelAgt") +
                                 "\nTerminal=false\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n";
    GravaEntradaDesktop(ArquivoAutoIniciarAgt(), conteudo, 0644);
  } catch (...) {
  }
}

void ApagaAutoIniciarAgt() { ::unlink(ArquivoAutoIniciarAgt().c_str()); }

void CriaAtalhos() {
  try {
    // A launcher of a program that is not there would be a dead entry.
    if (!EhExecutavel(CaminhoPrograma(kZQBook.nome))) return;
    const std::string nome = "Quorvex - Livro de Ofertas e Negociação ON-LINE";
    const std::string conteudo = "[Desktop Entry]\nType=Application\nName=" + ValorEntrada(nome) +
                                 "\nExec=" + ArgumentoExec(CaminhoPrograma(kZQBook.nome)) +
                                 "\nPath=" + ValorEntrada(PastaPrograma()) + "\nTerminal=false\n";
    const std::string arquivo = "quorvex-livro-de-ofertas.desktop";
    // The desktop only when the user has one; the menu folder is ours to create.
    const std::string area = PastaAreaTrabalho();
    struct stat st {};
    if (::stat(area.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      GravaEntradaDesktop(area + "/" + arquivo, conteudo, 0755);
    GravaEntradaDesktop(PastaDadosXdg() + "/applications/" + arquivo, conteudo, 0644);
  } catch (...) {
  }
}

std::string PaginaContato() { return SitePrincipal() + "/borvel/default.asp?Page=contato"; }

}  // namespace qv
