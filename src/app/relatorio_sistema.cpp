#include "app/relatorio_sistema.h"

#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/embaralha.h"
#include "common/versao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace qv {
namespace {

std::string DataHoraTexto(time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &tm);
  return buf;
}

// NAME of /etc/os-release, without its quotes.
std::string NomeDoSistema() {
  std::ifstream f("/etc/os-release");
  std::string linha;
  while (std::getline(f, linha)) {
    if (!linha.starts_with("NAME=")) continue;
    std::string v = linha.substr(5);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
  }
  return "Linux";
}

std::string NomeDoHost() {
  char nome[256] = {};
  if (::gethostname(nome, sizeof nome - 1) != 0) return {};
  return nome;
}

std::string IpDoHost(const std::string& host) {
  if (host.empty()) return {};
  addrinfo dica{};
  dica.ai_family = AF_INET;
  addrinfo* lista = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &dica, &lista) != 0 || !lista) return {};
  char texto[INET_ADDRSTRLEN] = {};
  const auto* a = reinterpret_cast<const sockaddr_in*>(lista->ai_addr);
  ::inet_ntop(AF_INET, &a->sin_addr, texto, sizeof texto);
  ::freeaddrinfo(lista);
  return texto;
}

}  // namespace

std::string MegabytesAgrupados(uint64_t bytes) {
  const auto mb = static_cast<uint64_t>(std::nearbyint(static_cast<double>(bytes) / 1024.0 / 1024.0));
  std::string digitos = std::to_string(mb), r;
  for (size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) r += '.';
    r += digitos[i];
  }
  return r + " MB";
}

std::string TextoSistema(const std::string& nome, const std::string& versao) {
  return nome + " - Linux _ " + versao;
}

std::string TextoProcessador(const std::string& maquina, int quantos) {
  std::string tipo = "Desconhecido - x";
  if (maquina == "i386") tipo = "Intel 386 - x";
  else if (maquina == "i486") tipo = "Intel 486 - x";
  else if (maquina == "i586" || maquina == "i686" || maquina == "x86_64") tipo = "Intel Pentium - x";
  else if (maquina.starts_with("mips")) tipo = "MIPS R4000 - x";
  else if (maquina == "alpha") tipo = "DEC Alpha 21064 - x";
  return tipo + std::to_string(quantos);
}

int ContaLoginsAceitos(const std::string& texto) {
  int n = 0;
  for (size_t p = texto.find("Login Aceito"); p != std::string::npos; p = texto.find("Login Aceito", p + 1)) ++n;
  return n;
}

std::string TextoRelatorioSistema(const DadosSistema& d, bool atualiza) {
  const std::string acao = atualiza ? "Atualiza" : "Login";
  std::string t = "&AcaoD=" + acao + "&Acao=" + Embaralha(acao);
  if (d.memoriaBytes)
    t += "&Mem=" + MegabytesAgrupados(*d.memoriaBytes) + "&Win=" + d.sistema + "&Proc=" + d.processador;
  const VersaoPrograma v = Versao();
  t += "&Version=" + Embaralha(std::to_string(v.maior) + "." + std::to_string(v.menor) + "." + std::to_string(v.revisao));
  t += "&DataZQ=" + d.dataPrograma + "&DataUltAcZQ=" + d.acessoPrograma + "&TamanhoZQ=" + d.tamanhoPrograma;
  if (!d.agente) t += "&V=Sem Agt";
  t += "&Path=" + TiraAcentos(d.pasta);
  t += "&Host=" + Embaralha(d.host) + "&IP=" + Embaralha(d.ip);
  if (d.loginsAceitos) t += "&LA=" + std::to_string(*d.loginsAceitos);
  t += "&";
  return Substitui(t, "\\", "\\\\");
}

DadosSistema ColetaDadosSistema(const Relogio& relogio) {
  DadosSistema d;
  struct sysinfo info {};
  utsname u{};
  if (::sysinfo(&info) == 0 && ::uname(&u) == 0) {
    d.memoriaBytes = static_cast<uint64_t>(info.totalram) * info.mem_unit;
    d.sistema = TextoSistema(NomeDoSistema(), u.release);
    d.processador = TextoProcessador(u.machine, static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
  }
  // The program file the report names is the program folder's own.
  struct stat st {};
  if (::stat(CaminhoPrograma("borvel.exe").c_str(), &st) == 0 ||
      ::stat(CaminhoPrograma("borvel").c_str(), &st) == 0) {
    d.dataPrograma = DataHoraTexto(st.st_mtime);
    d.acessoPrograma = DataHoraTexto(st.st_atime);
    d.tamanhoPrograma = std::to_string(st.st_size);
  }
  d.agente = LeConfig(kAplicacao, kSecaoPref, "Agente") == "OK";
  d.pasta = CaminhoPrograma("");
  while (d.pasta.size() > 1 && d.pasta.back() == '/') d.pasta.pop_back();
  d.host = NomeDoHost();
  d.ip = IpDoHost(d.host);
  namespace fs = std::filesystem;
  const fs::path ordens = fs::path(CaminhoPrograma("Ordens"));
  std::error_code erro;
  bool algum = false;
  for (const auto& e : fs::directory_iterator(ordens, erro))
    if (e.path().extension() == ".log") algum = true;
  if (algum) {
    int n = 0;
    const DataHora hoje = relogio.Agora();
    const int64_t dia = DiasDesdeEpoca(hoje.ano, hoje.mes, hoje.dia);
    for (int k = 0; k <= 30; ++k) {
      int a = 0, m = 0, di = 0;
      DataDosDias(dia - k, a, m, di);
      char nome[16];
      std::snprintf(nome, sizeof nome, "%04d%02d%02d.log", a, m, di);
      if (const auto texto = LeArquivoBytes((ordens / nome).string())) n += ContaLoginsAceitos(*texto);
    }
    d.loginsAceitos = n;
  }
  return d;
}

std::string MontaRelatorioSistema(const Relogio& relogio, bool atualiza) {
  return CodificaBase64(TextoRelatorioSistema(ColetaDadosSistema(relogio), atualiza));
}

}  // namespace qv
