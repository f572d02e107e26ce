// Closing the commit guard (bCheckIdle) for a stretch of code, however that stretch ends.
#pragma once

namespace kelvarin {

// While it lives, CheckForEditing calls only repeat the last outcome; on destruction, by return
// or by exception, the flag gets back the value it had.
class CommitGuardClosed {
  public:
    explicit CommitGuardClosed(bool& bCheckIdle) : m_bCheckIdle(bCheckIdle), m_bWas(bCheckIdle) {
        m_bCheckIdle = false;
    }
    ~CommitGuardClosed() { m_bCheckIdle = m_bWas; }
    CommitGuardClosed(const CommitGuardClosed&) = delete;
    CommitGuardClosed& operator=(const CommitGuardClosed&) = delete;

  private:
    bool& m_bCheckIdle;
    bool m_bWas;
};

}  // namespace kelvarin
