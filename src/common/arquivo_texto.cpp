#include "common/arquivo_texto.h"

#include "common/conversoes.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/temporarios.h"
#include "platform/textos.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

bool EscreveTudo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string PastaDe(const std::string& caminho) {
  const size_t barra = caminho.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string NomeDe(std::string_view caminho) {
  const size_t barra = caminho.rfind('/');
  return std::string(barra == std::string_view::npos ? caminho : caminho.substr(barra + 1));
}

bool EspacoPerfil(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view AparaPerfil(std::string_view s) {
  while (!s.empty() && EspacoPerfil(s.front())) s.remove_prefix(1);
  while (!s.empty() && EspacoPerfil(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool GravaArquivoBytes(const std::string& caminho, std::string_view bytes) {
  if (caminho.empty()) return false;
  mode_t modo = 0666;
  struct stat st {};
  if (::stat(caminho.c_str(), &st) == 0) {
    // A read-only file is not replaced, as the old system refused to; the
    // replacement keeps the old file's permissions.
    if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR)) return false;
    modo = st.st_mode & 07777;
  }

  const std::string pasta = PastaDe(caminho);
  std::string temporario;
  int fd = -1;
  for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
    temporario = NomeTemporario(pasta + "/" + NomeDe(caminho));
    fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  // The lock only tells other processes' start-up clean-up that the file is
  // in use; a file system without locks still gets its file.
  TravaTemporario(fd);
  bool ok = EscreveTudo(fd, bytes);
  if (ok && modo != 0666) ok = ::fchmod(fd, modo) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  // Only a file that holds every byte, on the disk, takes the target's name:
  // a full disk or a size limit must never pass for a written file.
  struct stat escrito {};
  if (ok) ok = ::fstat(fd, &escrito) == 0 && static_cast<uint64_t>(escrito.st_size) == bytes.size();
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temporario.c_str(), caminho.c_str()) == 0;
  if (!ok) ::unlink(temporario.c_str());
  return ok;
}

std::optional<std::string> LeArquivoBytes(const std::string& caminho) {
  return LeArquivoBytes(caminho, std::string().max_size());
}

std::optional<std::string> LeArquivoBytes(const std::string& caminho, size_t maximo) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The size is looked at before anything is read: an oversized file costs
  // no memory.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maximo) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char bloco[65536];
  while (true) {
    const size_t falta = maximo - bytes.size();
    // One byte beyond the limit is asked for, to see a file that went on.
    const size_t pede = falta >= sizeof bloco ? sizeof bloco : falta + 1;
    const ssize_t n = ::read(fd, bloco, pede);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (static_cast<size_t>(n) > falta) {
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(bloco, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool GravaTexto(const std::string& caminho, std::string_view texto) {
  return GravaArquivoBytes(caminho, TextoParaAnsi(texto));
}

std::string LeTexto(const std::string& caminho) {
  const auto bytes = LeArquivoBytes(caminho);
  return bytes ? AnsiParaTexto(*bytes) : std::string();
}

bool GravaArquivoTexto(std::string_view texto, const std::string& caminho) {
  if (texto.empty() || caminho.empty()) return false;
  // A file that could not be replaced stays as it was, and that is a failure
  // even though a file stands at the path.
  if (!GravaTexto(caminho, texto)) return false;
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ExisteArquivo(std::string_view caminho) {
  if (caminho.empty()) return false;
  const std::string texto(caminho);
  const std::string nome = NomeDe(texto);
  if (nome.empty() || nome.front() == '.') return false;
  struct stat st {};
  if (nome.find_first_of("*?") == std::string::npos)
    return ::stat(texto.c_str(), &st) == 0 && S_ISREG(st.st_mode);

  const std::string pasta = PastaDe(texto);
  DIR* dir = ::opendir(pasta.c_str());
  if (!dir) return false;
  bool achou = false;
  while (const dirent* e = ::readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    if (::fnmatch(nome.c_str(), e->d_name, FNM_NOESCAPE) != 0) continue;
    const std::string completo = pasta + "/" + e->d_name;
    if (::stat(completo.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      achou = true;
      break;
    }
  }
  ::closedir(dir);
  return achou;
}

std::string PegaValor(std::string_view texto, std::string_view chave,
                      std::string_view delimitador) {
  const size_t pos = texto.find(chave);
  if (pos == std::string_view::npos) return {};
  const size_t inicio = pos + chave.size();
  const size_t fim = texto.find(delimitador, inicio);
  if (fim == std::string_view::npos) return {};
  return std::string(texto.substr(inicio, fim - inicio));
}

std::string LeValorPerfil(const std::string& caminho, std::string_view secao,
                          std::string_view chave, std::string_view padrao) {
  const std::string secaoProcurada = Maiusculas(AparaPerfil(secao));
  const std::string chaveProcurada = Maiusculas(AparaPerfil(chave));
  if (secaoProcurada.empty() || chaveProcurada.empty()) return std::string(padrao);
  const auto bytes = LeArquivoBytes(caminho);
  if (!bytes) return std::string(padrao);
  const std::string texto =
      bytes->starts_with("\xEF\xBB\xBF") ? bytes->substr(3) : AnsiParaTexto(*bytes);

  bool naSecao = false;
  for (size_t inicio = 0; inicio < texto.size();) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string_view linha = AparaPerfil(std::string_view(texto).substr(inicio, fim - inicio));
    inicio = fim + 1;
    if (linha.empty()) continue;

    const size_t fecha = linha.rfind(']');
    if (linha.front() == '[' && fecha != std::string_view::npos) {
      // Only the first section of a name is read; a later one of the same
      // name is never reached.
      if (naSecao) break;
      const std::string_view nome = AparaPerfil(linha.substr(1, fecha - 1));
      naSecao = !nome.empty() && Maiusculas(nome) == secaoProcurada;
      continue;
    }
    if (!naSecao || linha.front() == ';') continue;

    const size_t igual = linha.find('=');
    if (Maiusculas(AparaPerfil(linha.substr(0, igual))) != chaveProcurada) continue;
    if (igual == std::string_view::npos) break;  // a key without "=" has no value
    std::string_view valor = AparaPerfil(linha.substr(igual + 1));
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
        valor.back() == valor.front())
      valor = valor.substr(1, valor.size() - 2);
    return std::string(valor);
  }
  return std::string(padrao);
}

std::optional<std::string> LeINI(std::string_view secao, std::string_view chave,
                                 std::string& buffer, std::string_view arquivo) {
  // Counted in characters of the code page, as the old buffer was.
  std::string destino = TextoParaAnsi(buffer);
  if (destino.empty()) return std::nullopt;
  const std::string valor =
      TextoParaAnsi(LeValorPerfil(CaminhoPrograma(std::string(arquivo)), secao, chave));
  const size_t n = std::min(valor.size(), destino.size() - 1);
  destino.replace(0, n, valor, 0, n);
  destino[n] = '\0';

  // Trimmed of blanks; the value is what precedes the last character, which
  // with a blank-filled buffer is the terminator.
  destino = std::string(AparaEspacos(destino));
  buffer = AnsiParaTexto(destino);
  return AnsiParaTexto(destino.substr(0, destino.empty() ? 0 : destino.size() - 1));
}

std::string LeINI(std::string_view secao, std::string_view chave, std::string_view arquivo) {
  std::string buffer(1000, ' ');
  return LeINI(secao, chave, buffer, arquivo).value_or(std::string());
}

}  // namespace qv
