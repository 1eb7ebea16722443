import QtQuick 2.3
import QtTest 1.1

// A test case in which every warning is a failure unless announced with expectWarning().
TestCase {
    when: windowShown

    function expectWarning(message) {
        warningGuard.expect(message)
    }

    function initTestCase() {
        warningGuard.install()
    }

    function cleanup() {
        var unexpected = warningGuard.takeUnexpected()
        compare(unexpected.join("\n"), "", "warnings during the test")
    }
}
